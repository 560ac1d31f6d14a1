#!/usr/bin/env bash
# Builds Varnel for Windows on this Debian machine and packages it. Leaves in build-windows/:
# varnel.exe (the window), varnel-scan.exe, the installer Varnel-VERSION-win64.exe (Start-menu
# entry, icon, uninstaller) and Varnel-VERSION-win64.zip of the two programs.
#
# Installs the cross compiler, NSIS and wine when missing, and builds a static Qt for Windows
# from Debian's Qt source package once into a cache outside the checkout (scripts/windows-qt.sh;
# about 21 minutes on two cores the first time, nothing afterwards).
#
#   VARNEL_SIM_PROGRAM=PATH    a native varnel-sim: the build's wine tests then run against it
#                              (ctest --test-dir build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh windows

qt=$(scripts/windows-qt.sh | tail -n 1)

cmake --preset windows -DVARNEL_QT_PREFIX="$qt" -DVARNEL_SIM_PROGRAM="${VARNEL_SIM_PROGRAM:-}"
cmake --build --preset windows
(cd build-windows && cpack)
cp build-windows/app/varnel.exe build-windows/cli/varnel-scan.exe build-windows/
version=$(sed -n 's/^project(varnel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
echo "Windows build: build-windows/varnel.exe, build-windows/varnel-scan.exe," \
    "build-windows/Varnel-$version-win64.exe, build-windows/Varnel-$version-win64.zip"
