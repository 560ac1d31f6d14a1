#!/usr/bin/env bash
# Dependencies run one way: each folder includes from its own and from the folders below it,
# never from beside or above. The scan engine is rooms of one concern each (scan/exchange/,
# scan/line/, ...), which follow the same rule among themselves. modbus/ is plain C++ besides,
# without Qt.
#
#   tst_layers.sh SOURCE_DIR
set -euo pipefail

source=$1
failures=0

# What each folder or room may include from, besides itself. "scan" stands for every room of the
# engine; the simulator stands beside the scanner and uses none of it.
declare -A below=(
    [modbus]=""
    [serial]=""
    [scan/exchange]="modbus serial"
    [scan/alike]="modbus serial scan/exchange"
    [scan/device]="modbus serial scan/exchange"
    [scan/identify]="modbus serial scan/exchange scan/device"
    [scan/map]="modbus serial scan/exchange scan/device"
    [scan/followup]="modbus serial scan/exchange scan/device scan/identify scan/map"
    [scan/line]="modbus serial scan/exchange scan/alike scan/device scan/identify scan/map scan/followup"
    [scan/listen]="modbus serial scan/exchange scan/device scan/line"
    [scan/tcp]="modbus serial scan/exchange scan/alike scan/device scan/identify scan/map scan/followup scan/line"
    [report]="modbus serial scan"
    [sim]="modbus serial"
    [ui]="modbus serial scan report"
    [app]="modbus serial scan report ui"
    [cli]="modbus serial scan report"
)

# The folder or room an include names: its first folder, and for the engine its room too
# ("scan/map/registermap.h" is scan/map; a header straight under scan/ is in no room).
included_from() {
    sed -nE -e 's/^#include "(scan\/[a-z]+)\/.*/\1/p' -e 't' -e 's/^#include "([a-z]+)\/.*/\1/p' <<<"$1"
}

allowed() { # allowed FOLDER TARGET
    local entry
    for entry in ${below[$1]}; do
        [ "$entry" = "$2" ] && return 0
        [ "$entry" = scan ] && [[ "$2" == scan/* ]] && return 0
    done
    return 1
}

for folder in "${!below[@]}"; do
    [ -d "$source/$folder" ] || { echo "FAIL: $folder/ is missing" >&2; failures=$((failures + 1)); }
    while IFS=: read -r file line text; do
        target=$(included_from "$text")
        [ "$target" = "$folder" ] && continue
        allowed "$folder" "$target" && continue
        echo "FAIL: $file:$line includes from $target/, which $folder/ must not depend on: $text" >&2
        failures=$((failures + 1))
    done < <(cd "$source" && grep -rnE '^#include "[a-z]+/' "$folder" || true)
done

# Every file of the engine is in one of its rooms.
while IFS= read -r file; do
    echo "FAIL: $file is in no room of scan/" >&2
    failures=$((failures + 1))
done < <(cd "$source" && find scan -mindepth 1 \( -name '*.cpp' -o -name '*.h' -o -type d \) |
    while read -r path; do
        room=$(cut -d/ -f1-2 <<<"$path")
        [ -n "${below[$room]+set}" ] || echo "$path"
    done)

while IFS= read -r text; do
    echo "FAIL: modbus/ is plain C++ without Qt: $text" >&2
    failures=$((failures + 1))
done < <(cd "$source" && grep -rnE '^#include <Q' modbus || true)

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "passed: layers"
