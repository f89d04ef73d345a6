#!/usr/bin/env bash
# Configures and builds Pellaro, by default in build/ (the program is build/bin/pellaro).
#   scripts/build.sh [--target TARGET] [folder [cmake options...]]
# Without --target it builds everything: the program, its tests and its benchmarks.
# PELLARO_WERROR=ON makes compiler warnings errors, as continuous integration does.
set -euo pipefail
cd "$(dirname "$0")/.."
target=()
if [ "${1:-}" = "--target" ]; then
    target=(--target "$2")
    shift 2
fi
folder=${1:-build}
shift || true
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLARO_WERROR="${PELLARO_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$folder" -j "$(nproc)" "${target[@]}"
