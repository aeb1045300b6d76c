#!/usr/bin/env bash
# Builds into build/ (executables and data in build/suite), showing the
# build's progress:  scripts/build.sh [-DNAME=value...] [target...]
# Without a target everything is built, the tests, benchmarks and fuzz
# targets included; the target `suite` is what running the suite needs.
# Configures build/ the first time, or again with the CMake options given.
# When there is nothing to build it returns at once.
set -euo pipefail
cd "$(dirname "$0")/.."
options=()
targets=()
for a in "$@"; do
  case "$a" in
    -D*) options+=("$a") ;;
    *) targets+=(--target "$a") ;;
  esac
done
scripts/setup.sh
if [ ! -f build/build.ninja ] || ((${#options[@]})); then
  echo "configuring build/"
  # Warnings are errors in every build of build/, the test command's as the
  # run command's: with one set of flags the test command after the run
  # command builds only what the tests add.
  if ! log=$(cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUNDIAL_WERROR=ON "${options[@]}" 2>&1); then
    echo "$log"
    exit 1
  fi
fi
cmake --build build "${targets[@]}"
