#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Varnel need, only those that
# are missing, without asking. Safe to run again.
#   scripts/deps.sh            what the Linux build, its tests, the package and the benchmark use
#   scripts/deps.sh windows    what cross-building for Windows and testing under wine use
#   scripts/deps.sh coverage   what the coverage map adds (scripts/coverage.sh)
set -euo pipefail

if [ "${1:-}" = coverage ]; then
    packages=(
        # merging the profiles and reading them against the programs; the table per folder
        llvm-14 python3
    )
elif [ "${1:-}" = windows ]; then
    packages=(
        # the cross compiler (its POSIX threads flavour, which std::thread needs), and what the
        # Qt source package is fetched and built with
        g++-mingw-w64-x86-64-posix dpkg-dev make perl python3 cmake ninja-build
        # the window's catalogues: Qt's lupdate and lrelease, run here, and Qt's own catalogues,
        # embedded in the programs as the Windows Qt has none
        qttools5-dev-tools qttools5-dev qttranslations5-l10n
        # the installer, and the check of it and of the zip
        nsis unzip file
        # the programs under wine, their windows on a real X server
        wine wine64 xvfb xauth
    )
else
    packages=(
        # the build
        build-essential cmake ninja-build qtbase5-dev libqt5serialport5-dev
        # the window's catalogues: Qt's lupdate and lrelease, and Qt's own catalogues to embed
        qttools5-dev-tools qttools5-dev qttranslations5-l10n
        # sanitizer builds and the fuzzer
        clang libclang-rt-dev
        # the program under a real X server, driven from the keyboard
        xvfb xauth xdotool
        # the Debian package, the desktop entry, the AppStream metainfo, the manual pages and the
        # bash completion (whose pkg-config file says where completions go, and whose loader
        # the completion's test runs)
        dpkg-dev desktop-file-utils appstream man-db groff-base bash-completion pkg-config
        # the field's peers the benchmark compares with: mbpoll, and a small scan loop of its own
        # on libmodbus
        mbpoll libmodbus-dev
        # the device server the remote-line tests put in front of the simulator
        ser2net
        # peers of the field: pymodbus as a device on one end of a socat pseudo-terminal pair, as a
        # client of the simulator and as a Modbus TCP server with several units, under Debian's own
        # python3 (its serial modules are only recommended by the package, so named here)
        python3 python3-pymodbus python3-serial python3-serial-asyncio socat
    )
fi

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
