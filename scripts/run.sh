#!/usr/bin/env bash
# Builds the suite (its progress shown) and starts DIALMENU in the suite folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cd build/suite
exec ./DIALMENU
