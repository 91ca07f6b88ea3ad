#!/usr/bin/env bash
# End-to-end run of the real game binary on its own virtual display.
#
#   game_e2e.sh play      plays the "sidestep" camera recording through
#                         fakenect and checks the screens at known moments:
#                         the start box over the player, the announced pair,
#                         the missed banner with one miss mark lit, two marks,
#                         the game over; then saves the settings with "s" and
#                         quits with Escape.
#   game_e2e.sh nocamera  runs without any camera: the start screen without a
#                         message box, the panel on "g", "s" and Escape.
#
# Needs GAME, DATA, RECORDINGS, FAKENECT_DIR, CHECK, DEFAULT_SETTINGS and WORK in the
# environment (the test registration sets them).
set -euo pipefail
mode="$1"

rm -rf "$WORK"
mkdir -p "$WORK/run/data" "$WORK/shots"
find "$DATA" -maxdepth 1 -type f ! -name settings.xml -exec cp {} "$WORK/run/data/" \;

# A display of our own: tests run in parallel and send keys.
exec 5> "$WORK/display"
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 5>&-
cleanup() {
    if [ -n "${game_pid:-}" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null || true
    fi
    kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
export DISPLAY=":$(head -n1 "$WORK/display")"
echo "display $DISPLAY"

export SDL_AUDIODRIVER=dummy
if [ "$mode" = play ]; then
    export LD_LIBRARY_PATH="$FAKENECT_DIR"
    export FAKENECT_PATH="$RECORDINGS/sidestep"
fi
(cd "$WORK/run" && exec "$GAME") >"$WORK/game.out" 2>"$WORK/game.err" &
game_pid=$!

fail() {
    echo "FAILED: $*"
    echo "--- game stdout (tail)"; tail -n 20 "$WORK/game.out" || true
    echo "--- game stderr (tail)"; tail -n 20 "$WORK/game.err" || true
    exit 1
}

shot() {
    import -window root "$WORK/shots/$1.png" 2>/dev/null || fail "no screenshot $1"
}

# Keys go through the X server to the window under the pointer.
key() {
    xdotool mousemove 512 700 key "$1"
}

expect_screen() {
    "$CHECK" "$1" "${@:2}" || fail "never seen on screen: $1"
}

save_and_quit() {
    [ ! -e "$WORK/run/data/settings.xml" ] || fail "settings saved before the key"
    key s
    for _ in $(seq 50); do
        [ -e "$WORK/run/data/settings.xml" ] && break
        sleep 0.1
    done
    cmp "$DEFAULT_SETTINGS" "$WORK/run/data/settings.xml" ||
        fail "settings.xml differs from the defaults"

    key Escape
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "the game ended with status $status"
    grep -q "OF app is being terminated!" "$WORK/game.out" || fail "no termination line"
}

sleep 2
kill -0 "$game_pid" 2>/dev/null || fail "the game did not start"

case "$mode" in
play)
    # The recording: the player walks in and holds the arms out over the
    # dots (about 4 s), steps to the screen's edge where every throw misses
    # (three throws of about 8.6 s each), and after 62 s comes back to
    # restart. A screenshot every second is checked as it comes, until every
    # moment has been seen or the recording is over.
    checks=(start+silhouette pair banner-missed+marks-1 marks-2 game-over+silhouette)
    declare -A seen=()
    for i in $(seq -w 1 80); do
        shot "play-$i"
        for c in "${checks[@]}"; do
            if [ -z "${seen[$c]:-}" ] && "$CHECK" "$c" "$WORK/shots/play-$i.png" >/dev/null; then
                seen[$c]=1
                echo "seen $c in play-$i"
            fi
        done
        [ "${#seen[@]}" -eq "${#checks[@]}" ] && break
        kill -0 "$game_pid" 2>/dev/null || fail "the game stopped during the recording"
        sleep 1
    done
    for c in "${checks[@]}"; do
        [ -n "${seen[$c]:-}" ] || fail "never seen on screen: $c"
    done
    save_and_quit
    ;;
nocamera)
    shot idle
    "$CHECK" silhouette "$WORK/shots/idle.png" && fail "a silhouette without a camera"
    "$CHECK" start "$WORK/shots/idle.png" && fail "a start box with nobody in view"
    expect_screen marks-0 "$WORK/shots/idle.png"
    # No device, or no USB at all for the device library.
    grep -qE "ofxKinect: (No available devices found|freenect_init failed)" \
        "$WORK/game.out" "$WORK/game.err" || fail "no camera was not logged"
    key g
    sleep 1
    shot panel
    changed=$(compare -metric AE -crop 220x300+10+10 "$WORK/shots/idle.png" \
        "$WORK/shots/panel.png" null: 2>&1 || true)
    [ "${changed%% *}" -gt 2000 ] 2>/dev/null || fail "no panel on g ($changed pixels changed)"
    save_and_quit
    ;;
*)
    echo "unknown mode $mode"
    exit 2
    ;;
esac
echo "PASSED"
