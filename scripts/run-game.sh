#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and runs it.
set -euo pipefail
echo "Grid Keeper: the game itself is not built yet; only the tests run for now." >&2
exit 1
