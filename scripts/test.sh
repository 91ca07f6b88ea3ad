#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test
# under a virtual display with a silent audio driver.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
export BUILD_DIR

bash "$ROOT/scripts/install-deps.sh"
bash "$ROOT/scripts/build.sh"

export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cd "$BUILD_DIR"
xvfb-run -a -s '-screen 0 1280x1024x24' \
    ctest --output-on-failure -j"$(nproc)" --timeout 600 </dev/null
