#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Pellaro need, when missing, and
# generates the German locale that the tests of the system's language use.
set -euo pipefail

packages=(
    g++ lld cmake make ninja-build ccache python3 python3-pycryptodome
    libwxgtk3.2-dev wx-common libtomcrypt-dev zlib1g-dev gettext wx3.2-i18n locales
    libqpdf-dev libharfbuzz-dev libgif-dev fonts-urw-base35 unicode-data fonts-dejavu-core
    libgtest-dev libbenchmark-dev iso-codes
    xvfb xauth libx11-dev openbox
    desktop-file-utils libxml2-utils shared-mime-info ghostscript poppler-utils qpdf
    clang libclang-rt-dev
)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -ne 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the locale de_DE.UTF-8"
    $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
fi
