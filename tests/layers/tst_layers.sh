#!/usr/bin/env bash
# Dependencies run one way: each folder includes from its own and from the folders below it,
# never from beside or above. modbus/ is plain C++ besides, without Qt.
#
#   tst_layers.sh SOURCE_DIR
set -euo pipefail

source=$1
failures=0

# What each folder may include from, besides itself.
declare -A below=(
    [modbus]=""
    [serial]=""
    [scan]="modbus serial"
    [sim]="modbus serial scan"
    [ui]="modbus serial scan"
    [app]="modbus serial scan ui"
    [cli]="modbus serial scan"
)

for folder in "${!below[@]}"; do
    while IFS=: read -r file line text; do
        target=$(sed -E 's/^#include "([a-z]+)\/.*/\1/' <<<"$text")
        [ "$target" = "$folder" ] && continue
        [[ " ${below[$folder]} " == *" $target "* ]] && continue
        echo "FAIL: $file:$line includes from $target/, which $folder/ must not depend on: $text" >&2
        failures=$((failures + 1))
    done < <(cd "$source" && grep -rnE '^#include "[a-z]+/' "$folder" || true)
done

while IFS= read -r text; do
    echo "FAIL: modbus/ is plain C++ without Qt: $text" >&2
    failures=$((failures + 1))
done < <(cd "$source" && grep -rnE '^#include <Q' modbus || true)

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "passed: layers"
