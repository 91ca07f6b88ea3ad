#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what the checked-in
# .clang-format makes of it; prints the places. `clang-format -i <file>`
# mends a file.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
cd "$ROOT"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 --no-run-if-empty clang-format --dry-run --Werror
echo "Formatting: clean."
