#!/usr/bin/env bash
# The terminal front-end in a real terminal: the demo program runs in a
# detached tmux pane; keys go in as a terminal sends them, the pane's screen
# and state come back out.  Usage: terminal_tmux_test.sh path/to/termdemo
set -uo pipefail

demo=$1
command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }

work=$(mktemp -d)
sock=termtest-$$
unset TMUX
export LC_ALL=C.UTF-8  # so bash counts characters, not bytes
tm() { tmux -L "$sock" -f /dev/null "$@"; }
cleanup() { tm kill-server 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The pane runs this: note the terminal settings, run the demo in place of a
# shell (its pid goes to a file), then report how the terminal was left.
cat >"$work/pane.sh" <<'EOF'
dir=$1 demo=$2
echo shell-before
stty -g >"$dir/stty-before"
sh -c 'echo $$ >"$1"; exec "$2"' sh "$dir/pid" "$demo"
echo "status $?"
stty -g >"$dir/stty-after"
echo plain-after
exec sleep 60
EOF

# start NAME COLS ROWS: a session running the demo.
start() {
    rm -f "$work/pid" "$work/stty-before" "$work/stty-after"
    tm new-session -d -s "$1" -x "$2" -y "$3" \
        "env -u DISPLAY -u WAYLAND_DISPLAY TERM=tmux-256color sh '$work/pane.sh' '$work' '$demo'"
}
screen() { tm capture-pane -p -t "$1"; }
row() { screen "$1" | sed -n "$2p"; }
# cells NAME ROW COL COUNT: characters of one row, COL 1-based.
cells() { local r; r=$(row "$1" "$2"); echo "${r:$(($3 - 1)):$4}"; }
state() { tm display -p -t "$1" "$2"; }
keys() { tm send-keys -t "$@"; }
hex() { local s=$1; shift; tm send-keys -t "$s" -H "$@"; }

# wait_for NAME TEXT: until the pane shows TEXT (30 s at most: a loaded
# machine may be slow, a working one shows it at once).
wait_for() {
    for _ in $(seq 600); do
        screen "$1" | grep -qF -- "$2" && return 0
        sleep 0.05
    done
    fail "pane $1 never showed '$2'"
    screen "$1"
    return 1
}

# wait_gone NAME TEXT: until the pane no longer shows TEXT (30 s at most).
wait_gone() {
    for _ in $(seq 600); do
        screen "$1" | grep -qF -- "$2" || return 0
        sleep 0.05
    done
    fail "pane $1 still shows '$2'"
    return 1
}

# ends_restored NAME STATUS: the demo ended with STATUS and left the terminal
# as it found it: same settings, normal screen back with the shell's lines,
# cursor shown, colours reset.
ends_restored() {
    wait_for "$1" "plain-after" || return
    screen "$1" | grep -qx "status $2" || fail "$1: expected status $2, pane shows: $(screen "$1" | grep status)"
    [ "$(state "$1" '#{alternate_on}')" = 0 ] || fail "$1: still on the alternate screen"
    [ "$(state "$1" '#{cursor_flag}')" = 1 ] || fail "$1: cursor left hidden"
    screen "$1" | grep -qx shell-before || fail "$1: the shell's screen was not kept"
    cmp -s "$work/stty-before" "$work/stty-after" || fail "$1: terminal settings not restored"
    tm capture-pane -p -e -t "$1" | grep -q $'^plain-after$' || fail "$1: colours not reset after the program"
}

# --- screen, colours and keys in an 80 x 25 pane -------------------------------
start main 80 25
wait_for main "Press keys, 0 ends:"
pid=$(cat "$work/pid")

[ "$(state main '#{alternate_on}')" = 1 ] || fail "demo does not use the alternate screen"
top="╔$(printf '═%.0s' $(seq 78))╗"
[ "$(row main 1)" = "$top" ] || fail "top frame row: $(row main 1)"
[ "$(cells main 2 1 1)$(cells main 2 80 1)" = "║║" ] || fail "frame side missing: $(row main 2)"
[ "$(cells main 25 1 1)$(cells main 25 80 1)" = "╚╝" ] || fail "bottom frame row: $(row main 25)"
# Yellow on red (PC 14 on 4) is ANSI 11 on 1, the frame's blue (PC 1) is
# ANSI 4, blinking light red (PC 28) is blink + ANSI 9.
line2=$(tm capture-pane -p -e -t main | sed -n 2p)
# sgr_before WORD: the attribute sequences tmux puts right before WORD.
sgr_before() { grep -o $'\\(\e\\[[0-9;]*m\\)*'"$1" <<<"$line2" | head -1 | cat -v; }
[[ "$(sgr_before TERMDEMO)" =~ 38\;5\;11[\;m] && "$(sgr_before TERMDEMO)" =~ 48\;5\;1[\;m] ]] ||
    fail "TERMDEMO not yellow on red: $(sgr_before TERMDEMO)"
[[ "$(sgr_before BLINK)" =~ \[5[\;m] && "$(sgr_before BLINK)" =~ 38\;5\;9[\;m] ]] ||
    fail "BLINK not blinking light red: $(sgr_before BLINK)"
# The blanks after TERMDEMO are the frame's white on blue (PC 15 on 1).
after=$(grep -o $'TERMDEMO\\(\e\\[[0-9;]*m\\)*' <<<"$line2" | cat -v)
[[ "$after" =~ 38\;5\;15[\;m] && "$after" =~ 48\;5\;4[\;m] ]] || fail "frame not white on blue: $after"
[ "$(state main '#{cursor_flag} #{cursor_x} #{cursor_y}')" = "1 22 3" ] ||
    fail "cursor not shown after the prompt: $(state main '#{cursor_flag} #{cursor_x} #{cursor_y}')"

# Keys as tmux sends them by name.
keys main a Up F1 Enter Escape
# A lone Escape is known only when nothing follows it at once: the next keys
# go once the program has read it.
wait_for main "97 0:72 0:59 13 27"
keys main C-c Tab BSpace
keys main -l 'é'
# Sequences of other terminals, byte by byte: rxvt and linux console Home,
# End and F1..F3, xterm's SS3 and CSI forms, a modifier, the editing keys;
# an unknown sequence and a mouse report are swallowed whole.
hex main 1b 5b 37 7e  1b 5b 38 7e  1b 5b 31 7e  1b 5b 34 7e    # Home End Home End
hex main 1b 4f 48  1b 4f 46  1b 5b 48  1b 5b 46                # Home End Home End
hex main 1b 5b 5b 41  1b 5b 31 31 7e  1b 5b 31 32 7e  1b 5b 31 33 7e  1b 4f 52  # F1 F1 F2 F3 F3
hex main 1b 5b 31 3b 35 41  1b 4f 41  1b 5b 44  1b 5b 43  1b 5b 42           # Up Up Left Right Down
hex main 1b 5b 35 7e  1b 5b 36 7e  1b 5b 32 7e  1b 5b 33 7e    # PgUp PgDn Ins Del
hex main 1b 5b 39 39 7e  1b 5b 3c 30 3b 31 3b 31 4d  7a         # unknown, mouse, z
want="97 0:72 0:59 13 27 3 9 8 130 0:71 0:79 0:71 0:79 0:71 0:79 0:71 0:79 0:59 0:59 0:60 0:61 0:61 0:72 0:72 0:75 0:77 0:80 0:73 0:81 0:82 0:83 122"
if wait_for main "key 122"; then
    got=""
    for r in $(seq 8 23); do got+=$(cells main "$r" 3 76); done
    got=${got%"${got##*[! ]}"}
    [ "$got" = "$want" ] || fail "decoded keys
  got:  $got
  want: $want"
fi

# 'r' starts the demo again in the same process, through the front-end.
# Its fresh screen has no key log.
keys main r
wait_gone main "key 122"
wait_for main "Press keys, 0 ends:"
[ "$(cat "$work/pid")" = "$pid" ] || fail "program start did not replace the process"
[ "$(state main '#{alternate_on}')" = 1 ] || fail "started program is not on the alternate screen"
keys main x
wait_for main "key 120"
keys main 0
ends_restored main 0

# --- a run-time error: shown, a key, then status 1 ------------------------------
start err 80 25
wait_for err "Press keys, 0 ends:"
keys err e
wait_for err "Device fault"
keys err q
ends_restored err 1

# --- an exception nobody catches: its message on the shell's screen ----------------
start throw 80 25
wait_for throw "Press keys, 0 ends:"
keys throw t
ends_restored throw 134
screen throw | grep -q "termdemo gave up" || fail "the uncaught exception's message is not on the shell's screen"

# --- a signal from outside puts the terminal back and still ends it ----------------
start sig 80 25
wait_for sig "Press keys, 0 ends:"
kill -TERM "$(cat "$work/pid")"
ends_restored sig 143

# --- too small a terminal: a message until it is enlarged, then all of the
# screen again; keys typed meanwhile are dropped ----------------------------------
start small 60 20
wait_for small "Please enlarge the terminal to 80 x 25"
tm resize-window -t small -x 80 -y 25
wait_for small "Press keys, 0 ends:"
keys small a
wait_for small "key 97"
tm resize-window -t small -x 79 -y 25
wait_for small "Please enlarge the terminal to 80 x 25"
keys small b
# The key is dropped once the program has read it while too small: the
# terminal holds no unread input then.
tty=$(state small '#{pane_tty}')
unread() {
    perl -e 'open(my $t, "<", $ARGV[0]) or die "$!"; my $n = pack("L", 0);
             ioctl($t, 0x541B, $n) or die "$!"; print unpack("L", $n)' "$tty"  # FIONREAD
}
for _ in $(seq 600); do
    [ "$(unread)" = 0 ] && break
    sleep 0.05
done
[ "$(unread)" = 0 ] || fail "the key typed while too small was never read"
tm resize-window -t small -x 80 -y 25
wait_for small "key 97"
[ "$(row small 1)" = "$top" ] || fail "not redrawn in full after enlarging: $(row small 1)"
[ "$(cells small 4 3 19)" = "Press keys, 0 ends:" ] || fail "prompt not redrawn after enlarging"
screen small | grep -q "key 98" && fail "a key typed while too small reached the program"
keys small 0
ends_restored small 0

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "terminal front-end: all checks passed"
