#!/usr/bin/env bash
# The sanitizer job: builds the suite with clang, AddressSanitizer and UBSan
# (no recovery: the first fault stops the test) and the fuzzers' coverage in
# build-asan and runs every test there, the long random-key storms included;
# then runs every fuzz target of that build for FUZZ_SECONDS each (default
# 60; 0 skips the fuzzing).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
# Every target is built, benchmarks included (a link fault that only the
# sanitizers' type checks reveal must show here); the benchmarks are not run,
# their timings mean nothing under the sanitizers.
# -O1 with line tables only: what the sanitizers need, built in half the time.
# Built with clang and the fuzzers' coverage, so that the same build gives
# the fuzz targets below: one build where there were two.
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DSUNDIAL_SANITIZE=ON -DSUNDIAL_FUZZ=ON -DSUNDIAL_WERROR=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=OFF >/dev/null
cmake --build build-asan
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
# The window tests check the SDL front-end against the screen, not memory
# safety, and time out under the sanitizers' slowness: the normal job runs them.
ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$(nproc)" -E '^window_tests$'
seconds=${FUZZ_SECONDS:-60}
if [ "$seconds" != 0 ]; then
  FUZZ_BUILD=build-asan scripts/fuzz.sh "$seconds"
fi
