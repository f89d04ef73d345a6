#!/usr/bin/env bash
# Installs what is missing, builds Pellaro and runs its headless tests, then builds it again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there, the windowed ones
# under Xvfb. The windowed tests run once: what they check is the windows' behaviour, which the
# optimization does not change, and their cost is starting the application; the headless ones,
# the calculation's processor variants and arithmetic among them, run in both builds. The first
# build is made by Ninja and the second by make, so that the project keeps building with both.
# The windowed tests wait for their X servers and timers a quarter of the time, so one test more
# than there are cores runs beside them.
#   scripts/test.sh [cmake options...]    (the options reach both builds)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build -DPELLARO_WINDOWED_TESTS=OFF "$@"
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/build.sh --make build-sanitize -DPELLARO_SANITIZE=ON "$@"
ctest --test-dir build-sanitize --output-on-failure -j "$(($(nproc) + 1))"
