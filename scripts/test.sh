#!/usr/bin/env bash
# Builds everything with warnings as errors (the tests, benchmarks and fuzz
# targets with the suite) and runs every test once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
# Configures again: GoogleTest may have been installed just now.
scripts/build.sh -DSUNDIAL_WERROR=ON
ctest --test-dir build --output-on-failure --no-tests=error -j "$(nproc)"
