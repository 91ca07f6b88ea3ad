#!/usr/bin/env bash
# Sets up a fresh Debian machine, checks the formatting, builds everything
# (warnings are errors) and runs every test under a virtual display with a
# silent audio driver; then builds again with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test once more.
# SANITIZE=0 leaves the second run out.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"
export BUILD_DIR

bash "$ROOT/scripts/install-deps.sh"
bash "$ROOT/scripts/check-format.sh"
bash "$ROOT/scripts/build.sh" -DGK_WERROR="${GK_WERROR:-ON}"

export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
(
    cd "$BUILD_DIR"
    xvfb-run -a -s '-screen 0 1280x1024x24' \
        ctest --output-on-failure -j"$(nproc)" --timeout 600 </dev/null
)

if [ "${SANITIZE:-1}" != 0 ]; then
    bash "$ROOT/scripts/test-sanitized.sh"
fi
