#!/usr/bin/env bash
# Measures what Varnel adds to the physical floor of a scan and prints a table of figures. A
# scan of N probes can never take less than N x the response time-out; everything above that is
# Varnel's own cost. Figures only: nothing here passes or fails on a time.
#
#   bench/run.sh            build (Release) and run every benchmark
#   PROBES=1000 bench/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh >&2

build=build-bench
cmake --preset bench >&2
cmake --build --preset bench >&2

sim=$build/sim/varnel-sim
scan=$build/cli/varnel-scan
timeout_ms=${TIMEOUT_MS:-20}
probes=${PROBES:-500}
half=$((probes / 2))
work=$(mktemp -d)
sims=()
cleanup() {
    for pid in "${sims[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Starts a simulated bus of the devices given and sets the variable named first to the path of
# its line. Not run in
# a command substitution: the simulator's process id must reach the cleanup.
start_bus() {
    local -n path=$1
    local out=$work/sim${#sims[@]}.out
    "$sim" "${@:2}" >"$out" 2>&1 &
    sims+=($!)
    bus_output=$out
    for _ in $(seq 100); do
        [ -s "$out" ] && break
        sleep 0.05
    done
    path=$(head -n 1 "$out")
}
# The same with the devices most benchmarks use, 5 at 8N1 and 17 at 8N2, 9600 baud.
start_sim() { start_bus "$1" --device 5@9600,8,N,1 --device 17@9600,8,N,2 "${@:2}"; }

# Runs a command and prints "wall user+sys" in seconds.
measure() {
    local TIMEFORMAT='%R %U %S'
    # mbpoll exits non-zero for every address that did not answer; the time counts all the same.
    { time "$@" >"$work/last.out" 2>/dev/null || true; } 2>"$work/time.out"
    awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' "$work/time.out"
}

row() { printf '| %-54s | %12s | %-16s |\n' "$1" "$2" "$3"; }

start_sim line1
# Without the guard's listening before the first request: it has a figure of its own below.
plan=(--speeds 9600 --stopbits 1,2 --addresses "1-$half" --timeout "$timeout_ms" --guard 0 --quiet)

echo
echo "Varnel benchmarks on $(nproc) cores, $(date -u +%Y-%m-%d), $probes probes at ${timeout_ms} ms"
echo
row "Figure" "Value" "Target"
row "---" "---" "---"

# 1. Engine overhead over the floor.
read -r wall cpu < <(measure "$scan" "${plan[@]}" "$line1")
found=$(wc -l <"$work/last.out")
floor=$(awk -v n="$probes" -v t="$timeout_ms" 'BEGIN { printf "%.3f", n * t / 1000 }')
row "varnel-scan wall time, $probes probes (s)" "$wall" ""
row "floor: probes x time-out (s)" "$floor" ""
row "overhead per probe (ms)" "$(awk -v w="$wall" -v f="$floor" -v n="$probes" 'BEGIN { printf "%.3f", (w - f) * 1000 / n }')" "<= 1 ms"
row "CPU time / wall time" "$(awk -v c="$cpu" -v w="$wall" 'BEGIN { printf "%.2f%%", 100 * c / w }')" "<= 1%"
row "devices found" "$found" "2"

# 2. Several lines at once, each with its own bus.
start_sim line2
start_sim line3
start_sim line4
read -r wall1 _ < <(measure "$scan" "${plan[@]}" "$line1")
read -r wall2 _ < <(measure "$scan" "${plan[@]}" "$line1" "$line2")
read -r wall4 _ < <(measure "$scan" "${plan[@]}" "$line1" "$line2" "$line3" "$line4")
found4=$(wc -l <"$work/last.out")
row "one line, wall time (s)" "$wall1" ""
row "two lines / one line" "$(awk -v a="$wall2" -v b="$wall1" 'BEGIN { printf "%.3f", a / b }')" ""
row "four lines / one line" "$(awk -v a="$wall4" -v b="$wall1" 'BEGIN { printf "%.3f", a / b }')" "<= 1.10"
row "devices found on four lines" "$found4" "8"

# 3. mbpoll (libmodbus) polling the same addresses at the same time-out, once each.
oneplan=(--speeds 9600 --stopbits 1 --addresses "1-$half" --timeout "$timeout_ms" --guard 0 --quiet)
read -r vwall _ < <(measure "$scan" "${oneplan[@]}" "$line1")
vfound=$(wc -l <"$work/last.out")
mtimeout=$(awk -v t="$timeout_ms" 'BEGIN { printf "%.2f", t / 1000 }')
read -r mwall _ < <(measure mbpoll -m rtu -b 9600 -P none -s 1 -a "1:$half" -t 4 -r 1 -c 2 -1 \
    -o "$mtimeout" "$line1")
mfound=$(grep -c '^\[1\]:' "$work/last.out" || true)
row "varnel-scan, $half addresses (s), found" "$vwall, $vfound" ""
row "mbpoll, same addresses (s), found" "$mwall, $mfound" ""
row "varnel-scan / mbpoll wall time" "$(awk -v a="$vwall" -v b="$mwall" 'BEGIN { printf "%.3f", a / b }')" ""

# The guard's cost: the same scan with its default second of listening first, against none.
# Target: the guard's own second and nothing more.
read -r gwall _ < <(measure "$scan" "${plan[@]}" --guard 1 "$line1")
read -r g0wall _ < <(measure "$scan" "${plan[@]}" "$line1")
row "scan with the default guard (s)" "$gwall" ""
row "the same, --guard 0 (s)" "$g0wall" ""
row "the guard's cost (s)" "$(awk -v a="$gwall" -v b="$g0wall" 'BEGIN { printf "%.3f", a - b }')" "1 s + nothing"

# 4. How soon a stop signal ends a scan whose probe waits a 10 s time-out; the result is still
# printed. SIGTERM, not SIGINT: a background job starts with SIGINT ignored, and varnel-scan
# keeps a stop signal it started with ignored so (nohup), so SIGINT would measure nothing.
"$scan" --timeout 10000 --addresses 5-9 --guard 0 --quiet "$line1" >"$work/stop.out" 2>/dev/null &
scan_pid=$!
sleep 0.5
sent=$(date +%s%N)
kill -TERM "$scan_pid"
wait "$scan_pid" || true
ended=$(date +%s%N)
row "varnel-scan: SIGTERM to scan end, 10 s time-out (ms)" "$(awk -v a="$sent" -v b="$ended" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')" "< 50 ms"
row "varnel-scan: devices found before the stop" "$(wc -l <"$work/stop.out")" "1"

# 5. Remote lines: the same scan through ser2net (RFC 2217) in front of a bus of its own, and
# eight such lines at once. Also the network's round trip, measured with the raw Modbus
# exchange itself over a raw ser2net port: the floor a remote probe adds to a local one.
ser2net_config=$work/ser2net.yaml
echo '%YAML 1.1' >"$ser2net_config"
echo '---' >>"$ser2net_config"
remote=()
for i in $(seq 8); do
    start_sim bus
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    cat >>"$ser2net_config" <<YAML
connection: &line$i
  accepter: telnet(rfc2217),tcp(nodelay),127.0.0.1,$port
  connector: serialdev,$bus,9600n81,local
  options:
    kickolduser: true
    chardelay: false
YAML
    remote+=("rfc2217://127.0.0.1:$port")
done
start_sim rawbus --delay 0
rawport=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat >>"$ser2net_config" <<YAML
connection: &raw
  accepter: tcp(nodelay),127.0.0.1,$rawport
  connector: serialdev,$rawbus,9600n81,local
  options:
    kickolduser: true
    chardelay: false
YAML
ser2net -n -u -c "$ser2net_config" >/dev/null 2>&1 &
sims+=($!)
sleep 1
read -r rwall _ < <(measure "$scan" "${plan[@]}" "${remote[0]}")
rfound=$(wc -l <"$work/last.out")
read -r rwall8 _ < <(measure "$scan" "${plan[@]}" "${remote[@]}")
rfound8=$(wc -l <"$work/last.out")
# Request to the raw port and wait for the 9-byte reply, on the bus and through ser2net: the
# difference is what the network path adds to one exchange.
rtt() {
    python3 - "$@" <<'PY'
import os, select, socket, statistics, sys, termios, time
request = bytes.fromhex("05030001000294 4f".replace(" ", ""))
def exchange(send, receive):
    times = []
    for _ in range(50):
        start = time.perf_counter()
        send(request)
        got = b""
        while len(got) < 9:
            got += receive()
        times.append(time.perf_counter() - start)
        time.sleep(0.02)
    return statistics.median(times) * 1000
if sys.argv[1] == "tcp":
    s = socket.create_connection(("127.0.0.1", int(sys.argv[2])))
    s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    print("%.3f" % exchange(s.sendall, lambda: s.recv(64)))
else:
    fd = os.open(sys.argv[2], os.O_RDWR | os.O_NOCTTY)
    attributes = termios.tcgetattr(fd)
    attributes[0] = attributes[1] = attributes[3] = 0
    attributes[2] = termios.CS8 | termios.CREAD | termios.CLOCAL
    attributes[4] = attributes[5] = termios.B9600
    termios.tcsetattr(fd, termios.TCSANOW, attributes)
    def receive():
        select.select([fd], [], [])
        return os.read(fd, 64)
    print("%.3f" % exchange(lambda b: os.write(fd, b), receive))
PY
}
remote_rtt=$(rtt tcp "$rawport")
local_rtt=$(rtt pty "$rawbus")
row "varnel-scan over RFC 2217, $probes probes (s), found" "$rwall, $rfound" ""
# A remote write is complete only after the request's time on the wire, as on a real UART,
# whose drain waits for it too; a pty's drain returns at once. That time is the same for any
# real line, so what a remote line adds is the difference beyond it. The plan's 8-byte request
# at 9600 baud takes 10 bits a byte with one stop bit and 11 with two, each for half the probes.
wire_ms=$(awk 'BEGIN { printf "%.3f", 8 * (10 + 11) / 2 / 9600 * 1000 }')
remote_ms=$(awk -v r="$rwall" -v l="$wall" -v n="$probes" 'BEGIN { printf "%.3f", (r - l) * 1000 / n }')
row "remote time per probe over the local pty (ms)" "$remote_ms" ""
row "of it, the request's time on the wire (ms)" "$wire_ms" ""
row "remote overhead per probe beyond the wire time (ms)" "$(awk -v a="$remote_ms" -v w="$wire_ms" 'BEGIN { printf "%.3f", a - w }')" "<= 1 + round trip"
row "round trip through ser2net minus local (ms)" "$(awk -v r="$remote_rtt" -v l="$local_rtt" 'BEGIN { printf "%.3f", r - l }')" ""
row "eight remote lines / one remote line" "$(awk -v a="$rwall8" -v b="$rwall" 'BEGIN { printf "%.3f", a / b }')" "<= 1.10"
row "devices found on eight remote lines" "$rfound8" "16"

# 6. Modbus TCP: units 1 to 247 through the tests' gateway, which answers every unit after 2 ms
# (exception 0x0B where it has no device), at a 1000 ms time-out. A sweep can never take less
# than 247 x the gateway's own reply time, which it reports when it ends (measured from a
# request's arrival to its answer sent); the rest is Varnel's. Then eight other gateways at once.
gateway=$build/bench/testgateway
gateways=()
tcp=()
for i in $(seq 0 8); do
    out=$work/gateway$i.out
    "$gateway" 2 5,17 >"$out" 2>"$work/gateway$i.err" &
    gateways+=($!)
    sims+=($!)
    for _ in $(seq 100); do
        [ -s "$out" ] && break
        sleep 0.05
    done
    tcp+=("modbus-tcp://127.0.0.1:$(head -n 1 "$out")")
done
tcp_plan=(--addresses 1-247 --timeout 1000 --quiet)
read -r twall _ < <(measure "$scan" "${tcp_plan[@]}" "${tcp[0]}")
tfound=$(wc -l <"$work/last.out")
kill -TERM "${gateways[0]}"
wait "${gateways[0]}" || true
read -r answers reply_ms <"$work/gateway0.err"
read -r twall8 _ < <(measure "$scan" "${tcp_plan[@]}" "${tcp[@]:1}")
tfound8=$(wc -l <"$work/last.out")
tfloor=$(awk -v r="$reply_ms" 'BEGIN { printf "%.3f", 247 * r / 1000 }')
row "Modbus TCP, units 1-247 through a gateway (s)" "$twall" ""
row "the gateway's own reply time, $answers answers (ms)" "$reply_ms" "2 + its wake-up"
row "floor: 247 x the gateway's reply time (s)" "$tfloor" ""
row "Varnel's time per unit beyond the gateway's (ms)" "$(awk -v w="$twall" -v f="$tfloor" 'BEGIN { printf "%.3f", (w - f) * 1000 / 247 }')" "<= 1 ms"
row "units found" "$tfound" "2"
row "eight gateways at once / one gateway" "$(awk -v a="$twall8" -v b="$twall" 'BEGIN { printf "%.3f", a / b }')" "<= 1.10"
row "units found through eight gateways" "$tfound8" "16"

# 7. Listening: three buses whose masters poll at 9600, 19200 and 115200 baud, listened to at
# once for 2 s at each of the fifteen speeds; the floor is 15 x 2 s plus three parity passes.
listen_lines=()
for speed in 9600 19200 115200; do
    out=$work/listen$speed.out
    "$sim" --master 20 --device "3@$speed,8,N,1" --device "5@$speed,8,N,1" >"$out" 2>&1 &
    sims+=($!)
    for _ in $(seq 100); do
        [ -s "$out" ] && break
        sleep 0.05
    done
    listen_lines+=("$(head -n 1 "$out")")
done
read -r lwall _ < <(measure "$scan" --listen 2 --quiet "${listen_lines[@]}")
right=0
for i in 0 1 2; do
    speed=$(echo "9600 19200 115200" | cut -d' ' -f$((i + 1)))
    grep -q "^${listen_lines[$i]}: $speed baud,.*master asks 1, 3, 5; answered: 3, 5 (1 silent)" \
        "$work/last.out" && right=$((right + 1))
done
row "listen, three buses at once (s); floor 36 s" "$lwall" "floor + 1 s"
row "listen, buses found at the right speed" "$right" "3"

# 8. Identifying one device, paged one object a reply (basic, regular and private objects and
# the server id), at 9600 and 115200 baud: what each transaction takes beyond its frames' time
# on the wire and the device's reply delay, averaged over repeated identifications.
"$build/bench/identifybench" "$sim" 5 "${IDENTIFY_REPEATS:-20}" 9600 115200 |
    while IFS='|' read -r name value target; do
        row "$name" "$value" "$target"
    done

# 9. Mapping the holding registers 0-9999 of one device at 115200 baud, a sparse map and a dense
# one: requests sent and wall time, beside the fewest requests any exact search makes and beside
# one request per address.
"$build/bench/mapbench" "$sim" "${MAP_DELAY_MS:-1}" 115200 |
    while IFS='|' read -r name value target; do
        row "$name" "$value" "$target"
    done

# 12. Where devices answer: 20 devices at 9600 baud (reply delay 5 ms), addresses 1-20, at the
# time-outs 100 and 1000 ms, against a 30-line C loop on Debian's libmodbus (built here), which
# returns once a reply's expected length is in, and mbpoll (libmodbus too). varnel-scan ends a
# probe at its answer; --whole-wait waits every time-out out, as the window does. The twenty
# answer alike (the simulator's registers hold the same values in every device), so the scan
# asks the addresses above the range whether every address answers: the first, silent, costs a
# time-out of its own and ends the question. The last ratio leaves that time-out out.
peer=$work/libmodbusscan
cc -O2 -o "$peer" bench/libmodbusscan.c $(pkg-config --cflags --libs libmodbus)
twenty=()
for address in $(seq 20); do twenty+=(--device "$address@9600,8,N,1"); done
# The bus logs every request it hears: the probes a scan sent are counted there.
start_bus bus20 "${twenty[@]}" --log
log20=$bus_output
for t in 100 1000; do
    heard=$(grep -c 'frame ' "$log20" || true)
    read -r vwall _ < <(measure "$scan" --addresses 1-20 --timeout "$t" --guard 0 --quiet "$bus20")
    vfound=$(wc -l <"$work/last.out")
    vprobes=$(($(grep -c 'frame ' "$log20" || true) - heard))
    read -r wwall _ < <(measure "$scan" --addresses 1-20 --timeout "$t" --guard 0 --quiet --whole-wait "$bus20")
    read -r lwall _ < <(measure "$peer" "$bus20" 9600 1 20 "$t")
    lfound=$(wc -l <"$work/last.out")
    read -r mwall _ < <(measure mbpoll -m rtu -b 9600 -P none -s 1 -a 1:20 -t 4 -r 1 -c 2 -1 \
        -o "$(awk -v t="$t" 'BEGIN { printf "%.2f", t / 1000 }')" "$bus20")
    row "20 devices answering, $t ms: varnel-scan (s), found" "$vwall, $vfound" ""
    row "  probes sent, the confirmation included" "$vprobes" "21"
    row "  the same with --whole-wait (s)" "$wwall" ""
    row "  libmodbus loop (s), found" "$lwall, $lfound" ""
    row "  mbpoll (s)" "$mwall" ""
    row "  varnel-scan / libmodbus" "$(awk -v a="$vwall" -v b="$lwall" 'BEGIN { printf "%.3f", a / b }')" "<= 1.2"
    row "  the same, its confirmation's time-out left out" \
        "$(awk -v a="$vwall" -v b="$lwall" -v t="$t" 'BEGIN { printf "%.3f", (a - t / 1000) / b }')" "<= 1.2"
done

# 12b. The same in ASCII: 20 devices speaking it at 9600 baud, 8N1, at a time-out of 100 ms, the
# probe ending at its answer against --whole-wait.
twentyascii=()
for address in $(seq 20); do twentyascii+=(--device "$address@9600,8,N,1" --ascii "$address"); done
start_bus ascii20 "${twentyascii[@]}"
read -r awall _ < <(measure "$scan" --framing ascii --addresses 1-20 --timeout 100 --guard 0 --quiet "$ascii20")
afound=$(wc -l <"$work/last.out")
read -r awhole _ < <(measure "$scan" --framing ascii --addresses 1-20 --timeout 100 --guard 0 --quiet --whole-wait "$ascii20")
row "20 ASCII devices, 100 ms: varnel-scan (s), found" "$awall, $afound" ""
row "  the same with --whole-wait (s)" "$awhole" ""

# 13. What waiting costs: CPU time over wall time of 6 s of waiting inside an identification (a
# device silent to it, a 3 s time-out for each of its two requests), of a map (holding registers
# 0-1999 of a device that has 0-999, at 115200 baud), and of 6 s of a scan's silent probes.
start_bus silentbus --device 5@9600,8,N,1 --identity-silent 5
cpu_share() { awk -v c="$2" -v w="$1" 'BEGIN { printf "%.2f%% of %.1f s", 100 * c / w, w }'; }
read -r iwall icpu < <(measure "$scan" --identify --addresses 5 --timeout 3000 --guard 0 --quiet "$silentbus")
read -r swall scpu < <(measure "$scan" --addresses 100-101 --timeout 3000 --guard 0 --quiet "$silentbus")
start_bus mapbus --device 5@115200,8,N,1 --delay 1
read -r mwall mcpu < <(measure "$scan" --speeds 115200 --addresses 5 --timeout 100 --guard 0 --quiet \
    --map holding --map-range 0-1999 "$mapbus")
row "CPU of a silent identification, 2 x 3 s" "$(cpu_share "$iwall" "$icpu")" "as a scan's"
row "CPU of a map, holding 0-1999 at 115200" "$(cpu_share "$mwall" "$mcpu")" "as a scan's"
row "CPU of a scan's silent probes, 2 x 3 s" "$(cpu_share "$swall" "$scpu")" ""

# 10 and 11. The window: memory, event-loop delay, start-up, estimate against real time, Stop.
BENCH_START_NS=$(date +%s%N) QT_QPA_PLATFORM=offscreen "$build/bench/windowbench" "$line1" \
    2>/dev/null | while IFS='|' read -r name value target; do
    row "$name" "$value" "$target"
done

# 6. --framing both against rtu over the same plan, data bits 7 and 8: both probes RTU and
# ASCII at 8 data bits and ASCII alone at 7, so 1.5 times the probes; a silent probe waits its
# time-out in either framing, so the ASCII request's double time on the wire adds nothing, and
# the few that find a device end at their answer in either.
start_sim framed --device 9@9600,8,N,1 --ascii 9
quarter=$((probes / 4))
fplan=(--speeds 9600 --databits 7,8 --stopbits 1,2 --addresses "1-$quarter" --timeout "$timeout_ms"
    --guard 0 --quiet)
read -r fwall _ < <(measure "$scan" "${fplan[@]}" --framing rtu "$framed")
ffound=$(wc -l <"$work/last.out")
read -r bwall _ < <(measure "$scan" "${fplan[@]}" --framing both "$framed")
bfound=$(wc -l <"$work/last.out")
row "--framing rtu, $probes probes (s), found" "$fwall, $ffound" ""
row "--framing both, same plan (s), found" "$bwall, $bfound" ""
row "both / rtu wall time" "$(awk -v a="$bwall" -v b="$fwall" 'BEGIN { printf "%.3f", a / b }')" "1.5 (probes)"
echo
