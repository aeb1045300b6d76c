#!/usr/bin/env bash
# Builds the suite and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
# A test that fails is run once more: the window and terminal tests drive
# real X and tmux servers, which a loaded machine can slow past their waits.
ctest --test-dir build --output-on-failure -j "$(nproc)" --repeat until-pass:2
