# Simulated buses on pseudo-terminals, reached by Windows programs under wine as COM ports.
# Sourced by the wine tests:
#   wine_prefix DIR                 use (and make) a wine prefix of the test's own
#   start_bus NAME SIM ARGS...      start varnel-sim; its line's path in BUS_PATH, log in $work
#   map_port COMn PATH              COMn leads to PATH once apply_ports has run
#   unmap_port COMn                 COMn leads nowhere
#   apply_ports                     restart the prefix's wine server, which reads the mapping
# The caller sets work (a temporary folder) and calls stop_buses on exit.

bus_pids=()

wine_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$WINEPREFIX"
    [ -f "$WINEPREFIX/system.reg" ] || wine wineboot --init >/dev/null 2>&1
}

start_bus() {
    local name=$1 sim=$2
    shift 2
    "$sim" --log "$@" >"$work/$name.line" 2>"$work/$name.log" &
    bus_pids+=($!)
    for _ in $(seq 100); do
        [ -s "$work/$name.line" ] && break
        sleep 0.05
    done
    BUS_PATH=$(head -n 1 "$work/$name.line")
    [ -n "$BUS_PATH" ] || { echo "FAIL: varnel-sim did not start"; exit 1; }
}

map_port() {
    wine reg add 'HKLM\Software\Wine\Ports' /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1
}

unmap_port() {
    wine reg delete 'HKLM\Software\Wine\Ports' /v "$1" /f >/dev/null 2>&1 || true
}

apply_ports() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}

stop_buses() {
    kill "${bus_pids[@]}" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
}

# The frames a bus has seen so far.
frames_seen() {
    grep -c '^frame ' "$work/$1.log" || true
}
