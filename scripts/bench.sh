#!/usr/bin/env bash
# Builds a Release tree in build-release/ (or $BUILD_DIR) and runs every
# benchmark in it, one after the other, on a virtual display when there is
# none (the frame and turn benchmarks open a window) and with a silent audio
# driver. Extra arguments go to each Google Benchmark program, e.g.
#   bash scripts/bench.sh --benchmark_repetitions=5
# gk_bench_frame takes its own: gk_bench_frame [recording folder] [frames].
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build-release}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

if [ -z "${DISPLAY:-}" ] && [ -z "${GK_BENCH_ON_DISPLAY:-}" ]; then
    exec env GK_BENCH_ON_DISPLAY=1 xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
fi

cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-6}"
status=0
for bench in "$BUILD_DIR"/bench/gk_bench_*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    case "$(basename "$bench")" in
    gk_bench_frame) "$bench" || status=1 ;;
    *) "$bench" "$@" || status=1 ;;
    esac
done
exit "$status"
