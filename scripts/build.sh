#!/usr/bin/env bash
# Configures and builds Pellaro, by default in build/ (the program is build/bin/pellaro).
#   scripts/build.sh [folder [cmake options...]]
# PELLARO_WERROR=ON makes compiler warnings errors, as continuous integration does.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
shift || true
cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLARO_WERROR="${PELLARO_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$folder" -j "$(nproc)"
