#!/usr/bin/env bash
# Installs what is missing, builds Pellaro and runs every test (windowed ones under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
