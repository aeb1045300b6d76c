#!/usr/bin/env bash
# The shipped files in the suite folder against what a user keeps there: a
# build dir of its own is configured once and only its data target is built.
# The settings a user wrote (SETUP.GNM, palette.std) survive a reconfigure
# and a rebuild; a deleted one comes back as shipped; one named in other
# letters counts as there; a help file that differs from the shipped one is
# copied again.
# Usage: suite_data_test.sh source-dir
set -uo pipefail

source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build=$work/build
suite=$build/suite

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

configure() { cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; exit 1; }; }
build_data() { cmake --build "$build" --target suite_data >"$work/build.log" 2>&1 ||
    { cat "$work/build.log"; exit 1; }; }
# same WHAT FILE EXPECTED-FILE
same() { cmp -s "$2" "$3" || fail "$1: $(basename "$2") is not $3"; }

configure
build_data
same "first build" "$suite/SETUP.GNM" "$source/data/SETUP.GNM"
same "first build" "$suite/palette.std" "$source/data/palette.std"
same "first build" "$suite/helpflat.hin" "$source/data/helpflat.hin"

# What DIALPREF writes for a user elsewhere, and colours of the user's own.
printf 'Torino\r\n 45.04 \r\n-7.41 \r\nA. User\r\n-1 \r\n 1 \r\n 2 \r\nNO\r\n' >"$work/SETUP.GNM"
printf '1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,0,1,2\r\n' >"$work/palette.std"
cp "$work/SETUP.GNM" "$work/palette.std" "$suite/"

for step in "rebuild" "reconfigure with another option, rebuild" "reconfigure as before, rebuild"; do
    case "$step" in
        "reconfigure with another option"*) configure -DSUNDIAL_WERROR=ON ;;
        "reconfigure as before"*) configure -DSUNDIAL_WERROR=OFF ;;
    esac
    build_data
    same "$step" "$suite/SETUP.GNM" "$work/SETUP.GNM"
    same "$step" "$suite/palette.std" "$work/palette.std"
done

# A settings file deleted: the shipped one again.
rm "$suite/SETUP.GNM"
build_data
same "deleted" "$suite/SETUP.GNM" "$source/data/SETUP.GNM"
same "deleted SETUP.GNM" "$suite/palette.std" "$work/palette.std"

# The programs find their files in any case of letters: a user's setup.gnm
# is the settings, and no second file is put beside it.
rm "$suite/SETUP.GNM"
cp "$work/SETUP.GNM" "$suite/setup.gnm"
build_data
[ ! -e "$suite/SETUP.GNM" ] || fail "SETUP.GNM put beside the user's setup.gnm"
same "lower case" "$suite/setup.gnm" "$work/SETUP.GNM"

# Help files are the suite's own: one that differs is replaced.
printf 'old help\r\n' >"$suite/helpflat.hin"
build_data
same "help file" "$suite/helpflat.hin" "$source/data/helpflat.hin"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the suite folder keeps the user's settings: all checks passed"
