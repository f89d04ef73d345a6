#!/usr/bin/env bash
# Configures and builds Pellaro in build/ (the program is build/bin/pellaro).
# PELLARO_WERROR=ON makes compiler warnings errors, as continuous integration does.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLARO_WERROR="${PELLARO_WERROR:-OFF}" >/dev/null
cmake --build build -j "$(nproc)"
