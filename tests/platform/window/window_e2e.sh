#!/usr/bin/env bash
# End-to-end checks of the window and main loop: runs the logging test
# application under the real run function on the X server this script is
# started in (each scenario gets a virtual display of its own), drives it with
# real X input and reads back its hook log, its output and its exit status.
#
#   window_e2e.sh <scenario> <test app> <close-window helper> <work folder>
set -uo pipefail

SCENARIO=$1
APP=$2
CLOSER=$3
WORK=$4

mkdir -p "$WORK"
LOG=$WORK/hooks.log
OUT=$WORK/stdout.txt
ERR=$WORK/stderr.txt
rm -f "$LOG" "$OUT" "$ERR"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

PID=""
WINDOW=""
STATUS=""
FAILURES=0

fail() {
    echo "FAIL: $*" >&2
    FAILURES=$((FAILURES + 1))
}

cleanup() {
    if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then
        kill -s KILL "$PID" 2>/dev/null
    fi
}
trap cleanup EXIT

# start_app <scenario of the application> [screen mode]
start_app() {
    "$APP" "$LOG" "$1" "${2:-0}" >"$OUT" 2>"$ERR" &
    PID=$!
}

# Waits until the log holds at least $1 draws.
wait_for_draws() {
    local wanted=$1
    for _ in $(seq 1 200); do
        if [ "$(grep -c '^draw ' "$LOG" 2>/dev/null)" -ge "$wanted" ]; then
            return 0
        fi
        if ! kill -0 "$PID" 2>/dev/null; then
            break
        fi
        sleep 0.05
    done
    echo "the application drew fewer than $wanted frames" >&2
    dump
    exit 1
}

find_window() {
    WINDOW=$(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1; exit}')
    if [ -z "$WINDOW" ]; then
        echo "no application window on the display" >&2
        exit 1
    fi
}

focus_window() {
    xdotool windowfocus --sync "$WINDOW"
}

# Waits for the application to end (at most $1 s, default 20) and records
# its status.
wait_for_exit() {
    for _ in $(seq 1 $((${1:-20} * 20))); do
        if ! kill -0 "$PID" 2>/dev/null; then
            break
        fi
        sleep 0.05
    done
    if kill -0 "$PID" 2>/dev/null; then
        fail "the application is still running"
        # The one signal that an application which fails these tests cannot
        # catch or ignore.
        kill -s KILL "$PID"
    fi
    wait "$PID"
    STATUS=$?
    PID=""
}

# The number of lines of the log that are exactly $1.
count_lines() {
    grep -cxF -- "$1" "$LOG"
}

# The given lines stand one right after the other somewhere in the log.
expect_consecutive() {
    if ! awk -v want="$(printf '%s\n' "$@")" '
        BEGIN { n = split(want, w, "\n") }
        { line[NR] = $0 }
        END {
            for (i = 1; i + n - 1 <= NR; ++i) {
                ok = 1
                for (j = 1; j <= n; ++j) if (line[i + j - 1] != w[j]) { ok = 0; break }
                if (ok) exit 0
            }
            exit 1
        }' "$LOG"; then
        fail "expected consecutive lines: $(printf '[%s] ' "$@")"
    fi
}

# The first draw logged after the line $1.
draw_after() {
    awk -v mark="$1" 'found && /^draw / { print $1, $2, $3; exit } $0 == mark { found = 1 }' "$LOG"
}

expect_equal() {
    if [ "$1" != "$2" ]; then
        fail "$3: expected [$2], got [$1]"
    fi
}

# eventually_equal <expected> <what> <command...>: the command's output
# reaches the expected text within 10 s (the application and the X server
# work at their own pace).
eventually_equal() {
    local expected=$1 what=$2 got=""
    shift 2
    for _ in $(seq 1 100); do
        got=$("$@")
        if [ "$got" = "$expected" ]; then
            return 0
        fi
        sleep 0.1
    done
    fail "$what: expected [$expected], got [$got]"
}

geometry() {
    xdotool getwindowgeometry "$WINDOW" | awk '/Geometry:/ { print $2 }'
}

position() {
    xdotool getwindowgeometry "$WINDOW" | awk '/Position:/ { print $2 }'
}

# Exit hook, then the exit listeners, then the application's destruction;
# the sound system is open in the exit hook and closed before the
# destruction. Each happens once, and they are the last things logged.
expect_exit_processing() {
    expect_equal "$(count_lines 'exit sound=1')" 1 "exit hook calls"
    expect_equal "$(count_lines 'listener exit')" 1 "exit listener calls"
    expect_equal "$(count_lines 'destroyed sound=0')" 1 "destructions"
    expect_equal "$(grep -c '^destroyed' "$LOG")" 1 "destructions in any state"
    expect_equal "$(tail -n 3 "$LOG" | paste -sd '|')" \
        "exit sound=1|listener exit|destroyed sound=0" "end of the log"
}

dump() {
    echo "---- hook log (tail) ----" >&2
    tail -n 40 "$LOG" >&2 || true
    echo "---- stdout ----" >&2
    cat "$OUT" >&2 || true
    echo "---- stderr ----" >&2
    cat "$ERR" >&2 || true
}

TERMINATED="OF app is being terminated!"

case "$SCENARIO" in
hook_order)
    # The application paces itself at 20 frames per second and calls ofExit
    # in its 12th draw.
    start_app order
    wait_for_exit
    expect_equal "$STATUS" 0 "exit status"
    expect_equal "$(head -n 4 "$LOG" | paste -sd '|')" \
        "setup|listener setup|update|listener update" "start of the log"
    expect_equal "$(count_lines setup)" 1 "set-up hook calls"
    # Hooks only: until the window is first drawn the loop may update on its
    # own; from the first draw on, update and draw alternate.
    hooks=$(grep -E '^(setup|update|draw )' "$LOG" | awk '{ print $1 }' | paste -sd ' ')
    if ! [[ "$hooks" =~ ^setup(\ update)+(\ draw\ update)+\ draw$ ]]; then
        fail "hooks out of order: $hooks"
    fi
    expect_equal "$(grep -c '^draw ' "$LOG")" 12 "draws"
    # Every hook is followed by its listeners, except the last draw, which
    # ends the process.
    expect_equal "$(grep -A1 -x update "$LOG" | grep -c -x 'listener update')" \
        "$(count_lines update)" "update listeners"
    expect_equal "$(grep -c -x 'listener draw' "$LOG")" 11 "draw listeners"
    # The frame counter counts each finished redraw.
    expect_equal "$(grep '^draw ' "$LOG" | awk '{ print $4 }' | paste -sd ' ')" \
        "$(for i in $(seq 0 11); do printf 'frame=%d ' "$i"; done | sed 's/ $//')" \
        "frame numbers"
    # Ten frames at a 50 ms budget cannot take less than 500 ms.
    paced=$(awk '/^paced / { print $2 }' "$LOG")
    if [ -z "$paced" ] || [ "$paced" -lt 500 ]; then
        fail "ten paced frames took ${paced:-?} ms, less than their 500 ms budget"
    fi
    expect_exit_processing
    if grep -qF "$TERMINATED" "$OUT"; then
        fail "ofExit logged the Escape line"
    fi
    ;;

escape)
    start_app input
    wait_for_draws 3
    find_window
    focus_window
    xdotool key Escape
    wait_for_exit
    expect_equal "$STATUS" 0 "exit status"
    # The key hook sees Escape first, then the listeners, then the process ends.
    expect_consecutive "key 27 held=1" "listener key 27" "exit sound=1"
    expect_exit_processing
    expect_equal "$(grep -cxF "$TERMINATED" "$OUT")" 1 "Escape's log line"
    ;;

window_close)
    start_app input
    wait_for_draws 3
    find_window
    "$CLOSER" "$WINDOW" || fail "could not send the close request"
    wait_for_exit
    expect_equal "$STATUS" 0 "exit status"
    expect_exit_processing
    if grep -qF "$TERMINATED" "$OUT"; then
        fail "closing the window logged the Escape line"
    fi
    ;;

sigterm | sigint)
    # The application is started as a job of its own, as from a terminal:
    # a background command of a script would ignore SIGINT from the start.
    set -m
    start_app input
    set +m
    wait_for_draws 3
    kill -s "${SCENARIO#sig}" "$PID"
    # Well within this, at the next idle step; the margin is for a busy machine.
    wait_for_exit 5
    expect_equal "$STATUS" 0 "exit status"
    expect_exit_processing
    ;;

signal_while_hung)
    # A loop stuck in a hook never comes round to the idle step; a second
    # signal ends the process at once, by the signal's own action.
    start_app input
    wait_for_draws 3
    find_window
    focus_window
    xdotool key h
    eventually_equal 1 "the key hook hangs" count_lines hanging
    # Two signals sent at once may merge into one, so it is sent until the
    # process is gone.
    for _ in $(seq 1 25); do
        kill -s TERM "$PID" 2>/dev/null || break
        sleep 0.2
    done
    wait_for_exit 5
    expect_equal "$STATUS" 143 "exit status (killed by SIGTERM)"
    expect_equal "$(grep -c '^exit' "$LOG")" 0 "exit hook calls"
    ;;

input)
    start_app input
    wait_for_draws 3
    find_window
    xdotool mousemove --window "$WINDOW" 100 120
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    xdotool mousemove --window "$WINDOW" 150 160
    sleep 0.2
    xdotool mouseup 1
    sleep 0.2
    xdotool click 3
    sleep 0.2
    xdotool mousemove 1270 1010 # off the window
    sleep 0.2
    focus_window
    xdotool key a
    xdotool key F1
    xdotool key Left
    sleep 0.3
    xdotool key Escape
    wait_for_exit
    expect_equal "$STATUS" 0 "exit status"
    # Each mouse hook still sees the previous position; the base holds the
    # new one by the time the listeners run.
    expect_consecutive "moved 100 120 before=0,0" "listener moved 100 120 0 app=100,120"
    expect_consecutive "pressed 100 120 0 before=100,120" \
        "listener pressed 100 120 0 app=100,120"
    expect_consecutive "dragged 150 160 0 before=100,120" \
        "listener dragged 150 160 0 app=150,160"
    expect_consecutive "releasedAt 150 160 0 before=150,160" "released" \
        "listener released 150 160 0 app=150,160"
    expect_consecutive "pressed 150 160 2 before=150,160" \
        "listener pressed 150 160 2 app=150,160"
    expect_consecutive "entry 0"
    # Character keys keep their code, special keys come above 255; a key is
    # held from its press to its release.
    expect_consecutive "key 97 held=1" "listener key 97"
    expect_consecutive "keyReleased 97 held=0"
    expect_consecutive "key 257 held=1" "listener key 257"
    expect_consecutive "keyReleased 257 held=0"
    expect_consecutive "key 356 held=1" "listener key 356"
    expect_consecutive "keyReleased 356 held=0"
    ;;

window_size)
    start_app input
    wait_for_draws 3
    find_window
    windowed_position=$(position)
    focus_window
    # The full-screen request made in the key hook is in force in the very
    # next draw, and the window then covers the screen.
    xdotool key f
    eventually_equal "draw 1280 1024" "first draw after full screen" draw_after 'key 102 held=1'
    eventually_equal "1280x1024" "full-screen window" geometry
    xdotool key w
    eventually_equal "draw 1024 768" "first draw after window mode" draw_after 'key 119 held=1'
    eventually_equal "1024x768" "window size restored" geometry
    eventually_equal "$windowed_position" "window position restored" position
    # A resize by the window system reaches the hook and the listeners and
    # is the size of the next redraw.
    xdotool windowsize "$WINDOW" 800 600
    eventually_equal "draw 800 600" "first draw after the resize" \
        draw_after 'listener resized 800 600'
    expect_consecutive "resized 800 600" "listener resized 800 600"
    focus_window
    xdotool key Escape
    wait_for_exit
    expect_equal "$STATUS" 0 "exit status"
    ;;

open_full_screen)
    # Opened in full-screen mode: full screen from the first redraw on, and
    # window mode brings back the size asked for at opening.
    start_app input 1
    wait_for_draws 3
    find_window
    expect_equal "$(grep -m1 '^draw ' "$LOG" | awk '{ print $1, $2, $3 }')" "draw 1280 1024" \
        "first draw"
    eventually_equal "1280x1024" "full-screen window" geometry
    focus_window
    xdotool key w
    eventually_equal "draw 1024 768" "first draw after window mode" draw_after 'key 119 held=1'
    eventually_equal "1024x768" "window size" geometry
    xdotool key Escape
    wait_for_exit
    expect_equal "$STATUS" 0 "exit status"
    ;;

game_mode_unavailable)
    # The virtual display has no other video mode to switch to: the failure is
    # logged and a full-screen window takes the game mode's place.
    start_app input 2
    wait_for_draws 3
    find_window
    expect_equal "$(grep -c 'cannot switch to 1024x768' "$ERR")" 1 "error line"
    expect_equal "$(grep -m1 '^draw ' "$LOG" | awk '{ print $1, $2, $3 }')" "draw 1280 1024" \
        "first draw"
    focus_window
    xdotool key Escape
    wait_for_exit
    expect_equal "$STATUS" 0 "exit status"
    expect_exit_processing
    ;;

*)
    echo "unknown scenario $SCENARIO" >&2
    exit 2
    ;;
esac

if [ "$FAILURES" -ne 0 ]; then
    dump
    exit 1
fi
echo "$SCENARIO: ok"
