#!/usr/bin/env bash
# Builds the suite into build/ (executables and data in build/suite), showing
# the build's progress.  Configures build/ the first time, or again with the
# CMake options given:  scripts/build.sh [-DNAME=value...]
# When there is nothing to build it returns at once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ ! -f build/build.ninja ] || (($#)); then
  echo "configuring build/"
  if ! log=$(cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" 2>&1); then
    echo "$log"
    exit 1
  fi
fi
cmake --build build
