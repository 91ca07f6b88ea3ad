#!/usr/bin/env bash
# Builds the project with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (or $ASAN_BUILD_DIR) and runs every test there under a virtual
# display. A memory fault, a leak or undefined behaviour in the project's code
# fails the test that hit it. The build runs the data and scene generators,
# so they are checked too.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
ASAN_BUILD_DIR="${ASAN_BUILD_DIR:-$ROOT/build-asan}"

# Only leaks of the system's graphics libraries are waived; see the file.
export LSAN_OPTIONS="suppressions=$ROOT/scripts/sanitizers/lsan.supp:print_suppressions=0"
# Mesa unloads its driver when the display closes, before the leak check
# runs, and leaves its stacks unnamed; preloaded, the driver stays mapped and
# its leaks can be matched by name. A preloaded library comes before the
# sanitizer runtime in the load order, which is harmless here (the driver
# neither allocates nor starts threads while it loads), so that check is off.
export LD_PRELOAD="/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so${LD_PRELOAD:+:$LD_PRELOAD}"
# strict_string_checks stays off: fakenect finds the end of each recorded
# frame's header with strchr over the unterminated frame, which that mode
# reports although the search stops at the header's newline.
export ASAN_OPTIONS="detect_leaks=1:verify_asan_link_order=0:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1"
# With a display and no session bus, SDL's audio start makes libdbus look
# for a bus through the X server and keep the reply buffer for good; the
# tests need no session bus, so it is switched off.
export DBUS_SESSION_BUS_ADDRESS="disabled:"

BUILD_DIR="$ASAN_BUILD_DIR" bash "$ROOT/scripts/build.sh" -DGK_ASAN=ON -DGK_WERROR="${GK_WERROR:-ON}"

export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
cd "$ASAN_BUILD_DIR"
xvfb-run -a -s '-screen 0 1280x1024x24' \
    ctest --output-on-failure -j"$(nproc)" --timeout 900 </dev/null
