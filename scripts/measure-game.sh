#!/usr/bin/env bash
# Frame rate and CPU of the real game binary, this build beside another one
# (OTHER_BUILD_DIR, e.g. a Release build of an earlier commit), on the
# bundled one-player recording under a virtual display with Mesa's software
# rasteriser; once with llvmpipe's default threads and once with one
# rasteriser thread (LP_NUM_THREADS=1).
# The two builds run at the same time, so both see the same machine load.
#
#   bash scripts/measure-game.sh [SECONDS]
#
# Environment: BUILD_DIR (default build-release), OTHER_BUILD_DIR (required),
# WARMUP (seconds skipped first, default 5).
# Prints, per build and thread setting, frames per second and whole-process
# CPU in cores (all threads, rasteriser included), read from /proc and from a
# swap counter preloaded into the game (the game itself is not changed).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SECONDS_MEASURED="${1:-20}"
WARMUP="${WARMUP:-5}"
BUILD_DIR="$(cd "${BUILD_DIR:-$ROOT/build-release}" && pwd)"
OTHER_BUILD_DIR="${OTHER_BUILD_DIR:?set OTHER_BUILD_DIR to the Release build to compare with}"
FAKENECT_DIR=/usr/lib/x86_64-linux-gnu/fakenect
COUNTER="$BUILD_DIR/bench/libgk_swapcount.so"
RECORDING="$BUILD_DIR/recordings/one-player"
TICKS="$(getconf CLK_TCK)"
WORK="$(mktemp -d /tmp/gk-measure-XXXXXX)"
trap 'rm -rf "$WORK"' EXIT

[ -x "$BUILD_DIR/game/gridkeeper" ] || { echo "no game in $BUILD_DIR"; exit 1; }
[ -f "$COUNTER" ] || { echo "no swap counter $COUNTER (build gk_swapcount)"; exit 1; }

# start NAME BUILD THREADS: the game in its own copy of the data folder, on
# its own virtual display, in the background.
start() {
    local name="$1" build="$2" threads="$3"
    mkdir -p "$WORK/$name/data"
    find "$build/game/data" -maxdepth 1 -type f ! -name settings.xml \
        -exec cp {} "$WORK/$name/data/" \;
    (
        cd "$WORK/$name"
        export SDL_AUDIODRIVER=dummy LD_LIBRARY_PATH="$FAKENECT_DIR"
        export FAKENECT_PATH="$RECORDING" GK_SWAP_COUNT_FILE="$WORK/$name.swaps"
        [ -z "$threads" ] || export LP_NUM_THREADS="$threads"
        exec xvfb-run -a -s '-screen 0 1280x1024x24' bash -c \
            'echo $$ > "$0"; LD_PRELOAD="$1" exec "$2"' \
            "$WORK/$name.pid" "$COUNTER" "$build/game/gridkeeper"
    ) >"$WORK/$name.log" 2>&1 &
}

# sample NAME: "<seconds> <cpu ticks> <swaps>"
sample() {
    local pid
    pid="$(cat "$WORK/$1.pid")"
    local stat
    stat="$(cat "/proc/$pid/stat")"
    stat="${stat##*) }"
    # utime and stime are fields 14 and 15, the 12th and 13th after the name.
    local fields=($stat)
    echo "$(date +%s.%N) $((fields[11] + fields[12])) $(tr -d ' ' <"$WORK/$1.swaps" 2>/dev/null || echo 0)"
}

measure() {
    local threads="$1" label="$2"
    local names=(other this)
    start other "$OTHER_BUILD_DIR" "$threads"
    start this "$BUILD_DIR" "$threads"
    for _ in $(seq 100); do
        [ -s "$WORK/other.pid" ] && [ -s "$WORK/this.pid" ] && break
        sleep 0.1
    done
    sleep "$WARMUP"
    local before_other before_this after_other after_this
    before_other="$(sample other)"
    before_this="$(sample this)"
    sleep "$SECONDS_MEASURED"
    after_other="$(sample other)"
    after_this="$(sample this)"
    for name in "${names[@]}"; do
        # An older build may not end on SIGTERM: its sound library turned the
        # signal into a quit request that nothing read.
        kill -KILL "$(cat "$WORK/$name.pid")" 2>/dev/null || true
    done
    wait || true
    for name in "${names[@]}"; do
        local b a
        [ "$name" = other ] && { b="$before_other"; a="$after_other"; } ||
            { b="$before_this"; a="$after_this"; }
        echo "$b $a" | awk -v n="$name" -v l="$label" -v t="$TICKS" '{
            dt = $4 - $1
            printf "%-12s %-5s %6.1f fps  %5.2f cores  %6.1f ms CPU per frame\n",
                l, n, ($6 - $3) / dt, ($5 - $2) / t / dt,
                ($6 > $3) ? 1000 * ($5 - $2) / t / ($6 - $3) : 0
        }'
        rm -f "$WORK/$name.pid" "$WORK/$name.swaps"
    done
}

echo "this build:  $BUILD_DIR"
echo "other build: $OTHER_BUILD_DIR (\"other\" below)"
echo "recording:   $RECORDING; ${SECONDS_MEASURED} s measured after ${WARMUP} s"
measure "" "llvmpipe"
measure 1 "LP_THREADS=1"
