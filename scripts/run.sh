#!/usr/bin/env bash
# Builds what the suite needs to run (the ten programs, the window module and
# the shipped files; its progress shown) and starts DIALMENU in the suite
# folder.  The tests are built by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh suite
cd build/suite
exec ./DIALMENU
