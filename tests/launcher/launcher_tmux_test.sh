#!/usr/bin/env bash
# The setup round trip in a real terminal: DIALMENU in an 80 x 25 tmux pane,
# S starts DIALPREF, item 8 switches the sound, ESC writes SETUP.GNM and
# brings DIALMENU back, 0 ends it.  Runs on a copy of the suite folder with
# the shipped settings and colours (the suite folder's are the user's and may
# say anything), so the suite folder's SETUP.GNM is never touched.
# Usage: launcher_tmux_test.sh path/to/suite-folder path/to/shipped-data
set -uo pipefail

suite=$1
data=$2
command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }
for f in "$suite/DIALMENU" "$suite/DIALPREF" "$data/palette.std" "$data/SETUP.GNM"; do
    [ -e "$f" ] || { echo "FAIL: $f missing"; exit 1; }
done

work=$(mktemp -d)
sock=menutest-$$
unset TMUX
export LC_ALL=C.UTF-8  # so bash counts characters, not bytes
tm() { tmux -L "$sock" -f /dev/null "$@"; }
cleanup() { tm kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

cp -a "$suite/." "$work/suite/" 2>/dev/null || { mkdir -p "$work/suite" && cp -a "$suite/." "$work/suite/"; }
cp "$data/palette.std" "$data/SETUP.GNM" "$work/suite/"
before=$(cat "$work/suite/SETUP.GNM")
users=$(cat "$suite/SETUP.GNM" 2>/dev/null)

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

pane=menu  # the session the checks below look at
screen() { tm capture-pane -p -t "$pane"; }
row() { screen | sed -n "$1p"; }
cells() { local r; r=$(row "$1"); echo "${r:$(($2 - 1)):$3}"; }

# wait_for TEXT: until the pane shows TEXT (30 s at most: a loaded machine
# may be slow, a working one shows it at once).
wait_for() {
    for _ in $(seq 600); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    fail "pane never showed '$1'"
    screen
    return 1
}

# menu_shown: DIALMENU's title, menu rows and selection prompt.
menu_shown() {
    wait_for "Select" || return
    [ "$(row 1)" = "  SUNDIALS$(printf '%56s' '')SUNDIAL DESIGN" ] || fail "$1: title row: '$(row 1)'"
    [ "$(cells 2 1 1)$(cells 2 79 1)" = "╔╗" ] || fail "$1: frame top not on row 2: '$(row 2)'"
    [ "$(cells 3 3 22)" = "  1 - PLANE SUNDIALS  " ] || fail "$1: row 3: '$(row 3)'"
    [ "$(cells 18 3 11)" = "  S - SETUP" ] || fail "$1: row 18: '$(row 18)'"
    [ "$(cells 19 3 10)" = "  0 - QUIT" ] || fail "$1: row 19: '$(row 19)'"
    [ "$(cells 23 1 9)" = "║ Select " ] || fail "$1: prompt row: '$(row 23)'"
}

tm new-session -d -s menu -x 80 -y 25 \
    "cd '$work/suite' && env -u DISPLAY -u WAYLAND_DISPLAY TERM=tmux-256color ./DIALMENU; echo \"status \$?\"; exec sleep 60"

menu_shown "first start"

tm send-keys -t menu S
wait_for "Select :" || { echo "$failures check(s) failed"; exit 1; }
[ "$(cells 1 42 5)" = "SETUP" ] || fail "DIALPREF title row: '$(row 1)'"
[ "$(cells 4 3 10)" = "1 ) - Plac" ] || fail "DIALPREF row 4: '$(row 4)'"
sound=$(cells 18 40 3)
[ "$sound" = "YES" ] || fail "sound shown as '$sound' before the change"

tm send-keys -t menu 8
for _ in $(seq 600); do
    [ "$(cells 18 40 4)" = "NO  " ] && break
    sleep 0.05
done
[ "$(cells 18 40 4)" = "NO  " ] || fail "sound not shown as NO after item 8: '$(row 18)'"

tm send-keys -t menu Escape
wait_for "PLANE SUNDIALS" && menu_shown "back from DIALPREF"

after=$(cat "$work/suite/SETUP.GNM")
[ "$after" != "$before" ] || fail "SETUP.GNM was not rewritten"
[ "$(tail -n 1 "$work/suite/SETUP.GNM" | tr -d '\r')" = "NO" ] || fail "sound not NO in SETUP.GNM: $(cat -A "$work/suite/SETUP.GNM")"
[ "$(head -n 7 "$work/suite/SETUP.GNM")" = "$(head -n 7 <<<"$before")" ] || fail "other items changed"
[ "$(cat "$suite/SETUP.GNM" 2>/dev/null)" = "$users" ] || fail "the suite folder's SETUP.GNM was touched"

tm send-keys -t menu 0
wait_for "status 0"

# Without palette.std: "Manca un file", a key, and once the terminal is given
# back, one line on standard error names the file and the folder.
mkdir "$work/bare"
cp "$work/suite/DIALMENU" "$work/bare/"
pane=bare
tm new-session -d -s bare -x 80 -y 25 \
    "cd '$work/bare' && env -u DISPLAY -u WAYLAND_DISPLAY TERM=tmux-256color ./DIALMENU; echo \"status \$?\"; exec sleep 60"
wait_for "Manca un file"
tm send-keys -t bare x
if wait_for "status 1"; then
    [ "$(tm display -p -t bare '#{alternate_on}')" = 0 ] || fail "still on the alternate screen"
    want="DIALMENU: file palette.std not found in folder $work/bare"
    # -J: the line as written, should a long folder name wrap it.
    [ "$(tm capture-pane -p -J -t bare | grep -B1 -x "status 1" | head -1)" = "$want" ] ||
        fail "no line naming the missing file before the status; the pane shows: $(screen | grep -v '^$')"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "launcher and setup in a terminal: all checks passed"
