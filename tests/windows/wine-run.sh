#!/usr/bin/env bash
# Runs one QtTest program of the Windows build under wine and shows its report (a QtTest program
# there writes no console output wine passes on, so the report goes through a file).
#   wine-run.sh PROGRAM.exe [ARGUMENTS...]
# WINEPREFIX names the prefix (made on first use); VARNEL_WINE_PREFIX is taken when it is unset.
set -u
export WINEPREFIX=${WINEPREFIX:-${VARNEL_WINE_PREFIX:?no wine prefix given}}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Tests run two at a time: the first to come makes the prefix, the other waits for it.
mkdir -p "$WINEPREFIX"
flock "$WINEPREFIX/.made" -c '[ -f "$WINEPREFIX/system.reg" ] || wine wineboot --init' \
    >/dev/null 2>&1
report=$(mktemp)
trap 'rm -f "$report"' EXIT
wine "$@" -o "$(winepath -w "$report" 2>/dev/null || echo "$report")",txt
status=$?
cat "$report"
exit $status
