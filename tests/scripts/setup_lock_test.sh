#!/usr/bin/env bash
# scripts/setup.sh against a package lock that another process holds: it
# says that it waits, installs nothing while the lock is held, and goes on
# once the lock is released.  The lock is a file of the test's own, held
# the two ways locks are taken (flock as flock(1) does, fcntl as apt and
# dpkg do); apt-get, dpkg-query and sudo are stand-ins that only record.
# Usage: setup_lock_test.sh path/to/setup.sh
set -uo pipefail

setup=$1
work=$(mktemp -d)
holder=""
cleanup() {
    [ -n "$holder" ] && kill "$holder" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Stand-ins: nothing is installed; apt-get and sudo note what they were asked.
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$work/bin/apt-get" <<STUB
#!/bin/sh
echo "apt-get \$*" >>"$work/apt.log"
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH"

# wait_until WHAT COMMAND...: until the command succeeds (60 s at most).
wait_until() {
    local what=$1
    shift
    for _ in $(seq 600); do
        "$@" && return 0
        sleep 0.1
    done
    fail "never: $what"
    return 1
}

# check KIND: setup.sh run while the holder keeps the lock, then released.
check() {
    local kind=$1
    rm -f "$work/apt.log" "$work/out"
    SETUP_LOCKS="$work/other $work/lock" "$setup" test >"$work/out" 2>&1 &
    local pid=$!
    wait_until "$kind: setup.sh says it waits" grep -q "waiting for another package manager.*$work/lock" "$work/out"
    [ ! -e "$work/apt.log" ] || fail "$kind: apt-get ran while the lock was held: $(cat "$work/apt.log")"
    kill "$holder"
    wait "$holder" 2>/dev/null
    holder=""
    wait "$pid"
    local status=$?
    [ "$status" = 0 ] || fail "$kind: setup.sh ended with $status: $(cat "$work/out")"
    grep -q "going on" "$work/out" || fail "$kind: no word that it goes on: $(cat "$work/out")"
    grep -q "^apt-get .*update" "$work/apt.log" 2>/dev/null || fail "$kind: no apt-get update after the release"
    grep -q "^apt-get .*install -y .*xdotool" "$work/apt.log" 2>/dev/null ||
        fail "$kind: the test tools were not installed after the release"
}

# Each holder is one process that takes the lock, says so on its standard
# output and keeps it until it is killed.
: >"$work/lock"
mkfifo "$work/ready"
sh -c 'exec 9>>"$1"; flock 9; echo locked; exec sleep 600' sh "$work/lock" >"$work/ready" &
holder=$!
read -r _ <"$work/ready"
check flock

# fcntl locks need the layout of struct flock: the 64-bit Linux one here.
case "$(uname -m)" in
    x86_64 | aarch64)
        perl -MFcntl -e 'open(my $f, ">>", $ARGV[0]) or die "$!";
            my $lock = pack("s s x4 q q l x4", F_WRLCK, 0, 0, 0, 0);
            fcntl($f, F_SETLKW, $lock) or die "$!";
            $| = 1; print "locked\n"; sleep 600' "$work/lock" >"$work/ready" &
        holder=$!
        read -r _ <"$work/ready"
        check fcntl
        ;;
    *) echo "fcntl case left out on $(uname -m)" ;;
esac

# Nothing held: no word of waiting.
SETUP_LOCKS="$work/lock" "$setup" >"$work/out" 2>&1 || fail "setup.sh failed without a lock held: $(cat "$work/out")"
grep -q waiting "$work/out" && fail "waited with no lock held"
grep -q "^apt-get .*install -y .*cmake" "$work/apt.log" || fail "the build packages were not installed"
grep -q "xdotool" <(tail -1 "$work/apt.log") && fail "the run command installed the test tools: $(tail -1 "$work/apt.log")"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "setup.sh waits for the package lock: all checks passed"
