# Simulated buses on pseudo-terminals, reached by Windows programs under wine as COM ports.
# Sourced by the wine tests:
#   wine_prefix DIR                 use (and make) a wine prefix of the test's own
#   start_bus NAME SIM ARGS...      start varnel-sim; its line's path in BUS_PATH, log in $work
#   stop_bus NAME                   stop it and wait for it: its log is whole only after that
#   map_port COMn PATH              COMn leads to PATH once apply_ports has run
#   unmap_port COMn                 COMn leads nowhere
#   apply_ports                     restart the prefix's wine server, which reads the mapping
#   start_ser2net LINE SETTINGS     ser2net serving LINE over RFC 2217; its port in SER2NET_PORT
# The caller sets work (a temporary folder) and calls stop_buses on exit. The bounds of the waits
# here are only reached when something is broken, and allow for a busy machine.

bus_pids=()
declare -A bus_pid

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
    bus_pid[$name]=$!
    for _ in $(seq 600); do
        [ -s "$work/$name.line" ] && break
        sleep 0.05
    done
    BUS_PATH=$(head -n 1 "$work/$name.line")
    [ -n "$BUS_PATH" ] || { echo "FAIL: varnel-sim did not start"; exit 1; }
}

stop_bus() {
    kill "${bus_pid[$1]}" 2>/dev/null
    wait "${bus_pid[$1]}" 2>/dev/null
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

# The frames a bus has logged so far; frames sent a moment ago may still be on their way to it.
frames_seen() {
    grep -c '^frame ' "$work/$1.log" || true
}

# The TCP port a process listens on over IPv4, from the kernel's table, whose lines read
# "sl local_address rem_address st ... inode" with the local address as hex ADDRESS:PORT and
# state 0A for listening. Empty while it listens on none.
listening_port() {
    local inodes inode hex
    inodes=$(find "/proc/$1/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n')
    for inode in $inodes; do
        hex=$(awk -v inode="$inode" '$4 == "0A" && $10 == inode { split($2, a, ":"); print a[2] }' \
            /proc/net/tcp)
        [ -n "$hex" ] && { echo $((16#$hex)); return; }
    done
}

# Port 0: the system gives ser2net a free port as it binds it, so no other program can have it.
# A port picked beforehand could be taken meanwhile, and ser2net then runs on without one while
# the other program answers there.
start_ser2net() {
    cat >"$work/ser2net.yaml" <<YAML
%YAML 1.1
---
connection: &line
  accepter: telnet(rfc2217),tcp(nodelay),127.0.0.1,0
  connector: serialdev,$1,$2,local
  options:
    kickolduser: true
    chardelay: false
YAML
    ser2net -n -u -c "$work/ser2net.yaml" 2>/dev/null &
    local pid=$!
    bus_pids+=("$pid")
    SER2NET_PORT=
    for _ in $(seq 600); do
        SER2NET_PORT=$(listening_port "$pid")
        [ -n "$SER2NET_PORT" ] && return
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "FAIL: ser2net did not listen"
    exit 1
}
