#!/usr/bin/env bash
# Builds the suite with warnings as errors and runs every test once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
scripts/build.sh -DSUNDIAL_WERROR=ON
ctest --test-dir build --output-on-failure -j "$(nproc)"
