#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Varnel need, only those that
# are missing, without asking. Safe to run again.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qtbase5-dev libqt5serialport5-dev qttools5-dev-tools
    socat mbpoll libmodbus-dev
    clang libclang-rt-dev
    xvfb xauth xdotool imagemagick
    dpkg-dev desktop-file-utils man-db groff-base
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
