#!/usr/bin/env bash
# The window on Windows: tst_window_wine.exe under wine on a real X server (Xvfb), with COM3 and
# COM4 mapped to simulated buses.
#   tst_window_wine.sh TST_WINDOW_WINE.EXE VARNEL-SIM WINEPREFIX   (run inside xvfb-run)
set -u
test_program=$1
sim=$2
work=$(mktemp -d)
here=$(dirname "$0")
. "$here/winebus.sh"
trap 'stop_buses; rm -rf "$work"' EXIT

wine_prefix "$3"
start_bus first "$sim" --device 17@9600,8,N,1
map_port COM3 "$BUS_PATH"
start_bus second "$sim" --device 5@9600,8,N,1
map_port COM4 "$BUS_PATH"
apply_ports
VARNEL_TEST_PORTS=COM3,COM4 "$here/wine-run.sh" "$test_program"
