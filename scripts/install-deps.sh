#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Pellaro need, when missing.
set -euo pipefail

packages=(
    g++ cmake make ccache python3 python3-pycryptodome
    libwxgtk3.2-dev wx-common libtomcrypt-dev zlib1g-dev gettext
    libgtest-dev libbenchmark-dev
    xvfb xauth libx11-dev openbox
    desktop-file-utils libxml2-utils shared-mime-info ghostscript poppler-utils
    clang libclang-rt-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
