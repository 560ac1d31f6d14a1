#!/usr/bin/env bash
# varnel-scan.exe under wine, on COM ports mapped to simulated buses on pseudo-terminals: it finds
# exactly the devices there at standard speeds and stop bits, refuses the data bits and parity a
# pseudo-terminal does not carry on every run, a vanishing bus is a lost port, a missing COM port
# is the port error, and a speed the line does not take is refused and probes nothing; a device
# found is identified, its objects paged with "more follows". Also a remote line: the bus behind
# ser2net, reached over RFC 2217, its device identified too; and Debian's pymodbus server swept
# over Modbus TCP, and a refused connection.
#   tst_wine_ports.sh VARNEL-SCAN.EXE VARNEL-SIM WINEPREFIX
set -u
scan=$1
sim=$2
work=$(mktemp -d)
. "$(dirname "$0")/winebus.sh"
trap 'stop_buses; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Room for every answer within its own probe under wine, on a busy machine too: a later one
# would be credited as a late answer, or lost.
timeout=500

wine_prefix "$3"
start_bus steady "$sim" --device 17@9600,8,N,1 --device 33@19200,8,N,2 --identity-paged 17
map_port COM3 "$BUS_PATH"
start_bus vanishing "$sim" --device 1@9600,8,N,1 --vanish-after 3
map_port COM4 "$BUS_PATH"
# A bus of its own for the refused speed, whose log then holds only what reached it from there.
start_bus refusing "$sim" --device 3@56000,8,N,1
map_port COM5 "$BUS_PATH"
unmap_port COM9
apply_ports

run() {
    wine "$scan" "$@" >"$work/out" 2>"$work/err"
    status=$?
}

echo "exactly the devices there"
run --speeds 9600,19200 --stopbits 1,2 --addresses 15-35 --timeout $timeout COM3
[ "$status" = 0 ] || fail "exit $status: $(cat "$work/err")"
printf 'COM3: 17 (9600,8,none,1)\r\nCOM3: 33 (19200,8,none,2)\r\n' >"$work/expected"
tr -d '\r' <"$work/out" >"$work/found"
tr -d '\r' <"$work/expected" | cmp -s - "$work/found" || fail "found: $(cat "$work/found")"

echo "data bits and parity a pseudo-terminal does not carry are refused on every run"
# Wine's SetCommState turns them down only when the set-up before differed in something else
# as well, so a run's outcome depended on the runs before it: the same scan again and again, of
# one address and of three (ADDRESSES:PROBES:COMBINATIONS). Only 8 data bits without parity is
# probed.
for row in 17:1:6 17:1:6 17:1:6 16-18:3:18 17:1:6; do
    IFS=: read -r addresses probes total <<<"$row"
    before=$(frames_seen steady)
    run --speeds 9600 --parity none,odd,even --databits 7,8 --addresses "$addresses" \
        --timeout 100 COM3
    [ "$status" = 0 ] || fail "exit $status: $(cat "$work/err")"
    [ "$(tr -d '\r' <"$work/out")" = "COM3: 17 (9600,8,none,1)" ] ||
        fail "found at settings the line refused (addresses $addresses): $(cat "$work/out")"
    grep -q "COM3: $((total - probes)) of $total combinations skipped" "$work/err" ||
        fail "not every refusal counted (addresses $addresses): $(cat "$work/err")"
    sent=$(($(frames_seen steady) - before))
    [ "$sent" = "$probes" ] || fail "$sent requests for addresses $addresses, not $probes"
done

identified() {
    printf '%s: 17 (9600,8,none,1)\n' "$1"
    printf '  identification: VendorName "Varnel", ProductCode "VS-17", MajorMinorRevision "2.1", '
    printf 'VendorUrl "https://varnel.example.org", ProductName "Simulated Modbus device", '
    printf 'ModelName "varnel-sim", Object 0x80 "17@9600,8,N,1"\n'
    printf '  server id: 11 ff 76 61 72 6e 65 6c 2d 73 69 6d ("varnel-sim")\n'
}

echo "a device found is identified"
run --identify --addresses 16-18 --timeout 300 COM3
[ "$status" = 0 ] || fail "exit $status: $(cat "$work/err")"
tr -d '\r' <"$work/out" >"$work/found"
identified COM3 | cmp -s - "$work/found" || fail "identified: $(cat "$work/found")"

echo "a vanishing bus is a lost port"
run --addresses 1-20 --timeout 50 COM4
[ "$status" = 1 ] || fail "exit $status for a lost port"
grep -q "port COM4 .* was lost" "$work/err" || fail "no lost-port message: $(cat "$work/err")"

echo "a missing COM port is the port error"
run --addresses 1-2 --timeout 50 COM9
[ "$status" = 1 ] || fail "exit $status for a missing port"
grep -q "cannot open port COM9" "$work/err" || fail "no port error: $(cat "$work/err")"

echo "a speed the line does not take is refused and probes nothing"
run --speeds 56000 --addresses 1-5 --timeout $timeout COM5
[ "$status" = 0 ] || fail "exit $status: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "found at a refused speed: $(cat "$work/out")"
grep -q "5 of 5 combinations skipped" "$work/err" || fail "no refusal: $(cat "$work/err")"
stop_bus refusing
[ "$(frames_seen refusing)" = 0 ] || fail "requests were sent at a refused speed"

echo "a remote line behind ser2net"
start_ser2net "$(head -n 1 "$work/steady.line")" 9600n81
remote="rfc2217://127.0.0.1:$SER2NET_PORT"
run --addresses 16-18 --timeout $timeout "$remote"
[ "$status" = 0 ] || fail "exit $status: $(cat "$work/err")"
[ "$(tr -d '\r' <"$work/out")" = "$remote: 17 (9600,8,none,1)" ] ||
    fail "found over RFC 2217: $(cat "$work/out")"
run --identify --addresses 17 --timeout 500 "$remote"
[ "$status" = 0 ] || fail "exit $status: $(cat "$work/err")"
tr -d '\r' <"$work/out" >"$work/found"
identified "$remote" | cmp -s - "$work/found" ||
    fail "identified over RFC 2217: $(cat "$work/found")"

echo "a Modbus TCP server, over Winsock"
# Debian's pymodbus server serves until its stdin ends: a fifo this shell holds open.
mkfifo "$work/hold"
exec 4<>"$work/hold"
/usr/bin/python3 "$(dirname "$0")/../support/pymodbus_tcp_server.py" 5,255 <"$work/hold" \
    >"$work/pymodbus.port" 2>/dev/null &
bus_pids+=($!)
for _ in $(seq 300); do
    [ -s "$work/pymodbus.port" ] && break
    sleep 0.1
done
server="modbus-tcp://127.0.0.1:$(head -n 1 "$work/pymodbus.port")"
run --addresses 1-10 --timeout $timeout "$server"
[ "$status" = 0 ] || fail "exit $status: $(cat "$work/err")"
[ "$(tr -d '\r' <"$work/out")" = "$server: 5 (tcp)" ] || fail "found over Modbus TCP: $(cat "$work/out")"
grep -q "10 units asked: 1 found, 9 reported empty by the gateway, 0 silent" "$work/err" ||
    fail "no summary: $(cat "$work/err")"

echo "a refused Modbus TCP connection gives the system's reason"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
run --addresses 1-2 "modbus-tcp://127.0.0.1:$port"
[ "$status" = 1 ] || fail "exit $status for a refused connection"
grep -q "cannot connect to modbus-tcp://127.0.0.1:$port: ." "$work/err" ||
    fail "no connection error: $(cat "$work/err")"

echo "PASS"
