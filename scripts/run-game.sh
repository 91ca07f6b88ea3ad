#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and runs it from
# build/game (the folder that holds its data/ folder).
#
# - With a Kinect plugged in, the game uses it.
# - Without one, it plays the bundled camera recording "one-player" (a player
#   who starts a game, waits for the throws and restarts after the game
#   over) through fakenect, libfreenect's simulator.
# - Without a display ($DISPLAY empty), it runs on a virtual one for
#   RUN_SECONDS seconds (default 90) and saves a screenshot every
#   SHOT_SECONDS seconds (default 5) into build/screenshots/.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
export BUILD_DIR
RUN_SECONDS="${RUN_SECONDS:-90}"
SHOT_SECONDS="${SHOT_SECONDS:-5}"
FAKENECT_DIR="/usr/lib/x86_64-linux-gnu/fakenect"

bash "$ROOT/scripts/install-deps.sh"
bash "$ROOT/scripts/build.sh"

GAME_DIR="$BUILD_DIR/game"
GAME="$GAME_DIR/gridkeeper"
RECORDING="$BUILD_DIR/recordings/one-player"

# A Kinect's camera shows up on USB as Microsoft 045e:02ae (or 045e:02bf for
# the Windows model).
kinect_attached() {
    local dev
    for dev in /sys/bus/usb/devices/*; do
        [ -r "$dev/idVendor" ] && [ -r "$dev/idProduct" ] || continue
        if [ "$(cat "$dev/idVendor")" = "045e" ]; then
            case "$(cat "$dev/idProduct")" in
            02ae | 02bf) return 0 ;;
            esac
        fi
    done
    return 1
}

if kinect_attached; then
    echo "Grid Keeper: playing with the Kinect."
else
    echo "Grid Keeper: no Kinect found, playing the recording $RECORDING."
    export LD_LIBRARY_PATH="$FAKENECT_DIR${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
    export FAKENECT_PATH="$RECORDING"
fi

cd "$GAME_DIR"
if [ -n "${DISPLAY:-}" ]; then
    exec "$GAME"
fi

SHOTS="$BUILD_DIR/screenshots"
rm -rf "$SHOTS"
mkdir -p "$SHOTS"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
echo "Grid Keeper: no display; running on a virtual one for $RUN_SECONDS s," \
    "screenshots every $SHOT_SECONDS s in $SHOTS."
# The inner script runs on the virtual display: the game in the background,
# screenshots while it runs, then Escape to end it the normal way.
xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
    set -u
    "$0" &
    game=$!
    elapsed=0
    n=0
    while [ "$elapsed" -lt "$1" ] && kill -0 "$game" 2>/dev/null; do
        sleep "$2"
        elapsed=$((elapsed + $2))
        n=$((n + 1))
        import -window root "$3/shot-$(printf %03d "$n").png"
    done
    if kill -0 "$game" 2>/dev/null; then
        xdotool mousemove 512 700 key Escape
        for _ in $(seq 50); do
            kill -0 "$game" 2>/dev/null || break
            sleep 0.1
        done
        kill "$game" 2>/dev/null || true
    fi
    wait "$game"
' "$GAME" "$RUN_SECONDS" "$SHOT_SECONDS" "$SHOTS"
echo "Grid Keeper: screenshots saved in $SHOTS."
