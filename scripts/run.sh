#!/usr/bin/env bash
# Installs what is missing, builds the program alone (scripts/test.sh builds the rest) and starts
# it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh --target pellaro
exec build/bin/pellaro "$@"
