#!/usr/bin/env bash
# Builds a Release tree in build-release/ (or $BUILD_DIR) and runs every
# benchmark in it, one after the other. Extra arguments go to each benchmark,
# e.g. scripts/bench.sh --benchmark_repetitions=5
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build-release}"
cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-6}"
status=0
for bench in "$BUILD_DIR"/bench/gk_bench_*; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    "$bench" "$@" || status=1
done
exit "$status"
