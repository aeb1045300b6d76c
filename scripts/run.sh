#!/usr/bin/env bash
# Builds the suite and starts DIALMENU in the suite folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
cd build/suite
exec ./DIALMENU
