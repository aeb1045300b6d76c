#!/usr/bin/env bash
# Runs every fuzz target (libFuzzer, clang, with AddressSanitizer and UBSan)
# for the seconds given each (default 600), starting from its seed corpus in
# fuzz/<target>/ and the corpus grown by earlier runs in build-fuzz/corpus/.
#   scripts/fuzz.sh [seconds] [target...]      targets: item_files number_entry design_files help_files
# FUZZ_JOBS=n runs n processes per target.  An input that breaks a target is
# saved in build-fuzz/artifacts/; replay it with build-fuzz/fuzz/fuzz_<target> <file>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(item_files number_entry design_files help_files)

scripts/setup.sh test
# FUZZ_BUILD names a build of the same kind to use (the sanitizer job's).
build=${FUZZ_BUILD:-build-fuzz}
if [ -z "${FUZZ_BUILD:-}" ]; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSUNDIAL_SANITIZE=ON -DSUNDIAL_FUZZ=ON -DSUNDIAL_WERROR=ON >/dev/null
fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

# The targets write their files in a temporary folder: in memory when possible.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/artifacts
failed=()
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t
  mkdir -p "$corpus"
  echo "== fuzz_$t for ${seconds}s"
  args=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1
        -artifact_prefix="build-fuzz/artifacts/$t-")
  [ -n "${FUZZ_JOBS:-}" ] && args+=(-fork="$FUZZ_JOBS")
  start=$(date +%s)
  if "$build"/fuzz/fuzz_"$t" "${args[@]}" "$corpus" fuzz/"$t" >build-fuzz/fuzz_"$t".log 2>&1; then
    # The inputs run: the final count, or the last status line with -fork.
    echo "   clean: $(grep -E 'stat::number_of_executed_units|^#[0-9]+' build-fuzz/fuzz_"$t".log | tail -1) in $(( $(date +%s) - start ))s"
  else
    failed+=("$t")
    grep -E "check failed|ERROR|SUMMARY|runtime error|Test unit written" build-fuzz/fuzz_"$t".log || tail -20 build-fuzz/fuzz_"$t".log
  fi
done
if ((${#failed[@]})); then
  echo "fuzzing failed: ${failed[*]} (logs in build-fuzz/fuzz_<target>.log)"
  exit 1
fi
