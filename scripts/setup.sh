#!/usr/bin/env bash
# Installs the Debian packages the suite needs, only those not installed yet.
# Made for Debian 12 (bookworm); as root it runs apt-get itself, otherwise
# through sudo.
#   scripts/setup.sh        building and running (scripts/run.sh, build.sh)
#   scripts/setup.sh test   that and the test tools (scripts/test.sh)
# When another package manager holds the package lock, it waits for it (up
# to SETUP_LOCK_WAIT seconds, default 1800), saying so, then goes on.
set -euo pipefail

run_packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev xfonts-terminus-dos  # the window front-end; the screen font
)
test_packages=(
  libgtest-dev libgmock-dev  # the tests (GoogleTest's CMake files name gmock too)
  clang libclang-rt-14-dev  # the sanitizer build and the fuzzers
  clang-format              # the layout check
  libbenchmark-dev
  tmux xvfb xdotool libx11-dev  # the terminal and window tests
)

packages=("${run_packages[@]}")
case "${1:-run}" in
  run) ;;
  test) packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac

# The locks apt and dpkg take (SETUP_LOCKS replaces the list, for the tests).
read -r -a locks <<<"${SETUP_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock}"
lock_wait=${SETUP_LOCK_WAIT:-1800}

# dpkg-query fails when one of them is not known at all: then it is missing.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | awk '/ ok installed$/ {print $1}' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qx -- "$p" <<<"$installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0

. /etc/os-release 2>/dev/null || true
if [ "${VERSION_CODENAME:-}" != bookworm ]; then
  echo "note: these scripts are made for Debian 12 (bookworm); this is ${PRETTY_NAME:-another system}, package names may differ"
fi

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "installing ${missing[*]} needs root: run as root or install sudo" >&2; exit 1; }
  SUDO=(sudo)
fi

# The lock file that some process holds, if any.  /proc/locks lists every
# lock (apt's fcntl locks and flock alike) as major:minor:inode in hex, hex
# and decimal.
held_lock() {
  local f dev id
  for f in "${locks[@]}"; do
    [ -e "$f" ] || continue
    dev=$((16#$(stat -L -c %D "$f")))
    id=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$(stat -L -c %i "$f")")
    if grep -q " $id " /proc/locks; then
      echo "$f"
      return 0
    fi
  done
  return 1
}

wait_for_locks() {
  local start=$SECONDS f said=""
  while f=$(held_lock); do
    if [ -z "$said" ]; then
      echo "waiting for another package manager to finish (it holds $f) ..."
      said=1
    fi
    if ((SECONDS - start >= lock_wait)); then
      echo "gave up after ${lock_wait}s: $f is still held" >&2
      exit 1
    fi
    sleep 1
  done
  [ -z "$said" ] || echo "the package lock is free after $((SECONDS - start))s, going on"
}

apt=("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout="$lock_wait")
echo "installing${SUDO[*]:+ with sudo}: ${missing[*]}"
wait_for_locks
"${apt[@]}" update
wait_for_locks
"${apt[@]}" install -y "${missing[@]}"
