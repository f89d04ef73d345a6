#!/usr/bin/env bash
# Configures and builds Pellaro, by default in build/ (the program is build/bin/pellaro).
#   scripts/build.sh [--make] [--target TARGET] [folder [cmake options...]]
# Without --target it builds everything: the program, its tests and its benchmarks. It builds
# with Ninja, or with make after --make; a folder that the other one built is configured anew.
# PELLARO_WERROR=ON makes compiler warnings errors, as continuous integration does.
set -euo pipefail
cd "$(dirname "$0")/.."
generator="Ninja"
if [ "${1:-}" = "--make" ]; then
    generator="Unix Makefiles"
    shift
fi
target=()
if [ "${1:-}" = "--target" ]; then
    target=(--target "$2")
    shift 2
fi
folder=${1:-build}
shift || true
cache="$folder/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -qx "CMAKE_GENERATOR:INTERNAL=$generator" "$cache"; then
    rm -rf "$cache" "$folder/CMakeFiles"
fi
cmake -S . -B "$folder" -G "$generator" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPELLARO_WERROR="${PELLARO_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$folder" -j "$(nproc)" "${target[@]}"
