#!/usr/bin/env bash
# Installs what is missing, builds Pellaro and runs every test (windowed ones under Xvfb), then
# builds it again with AddressSanitizer and UndefinedBehaviorSanitizer and runs the suite there.
#   scripts/test.sh [cmake options...]    (the options reach both builds)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build "$@"
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/build.sh build-sanitize -DPELLARO_SANITIZE=ON "$@"
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
