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

# Starts a simulated bus and sets the variable named first to the path of its line. Not run in
# a command substitution: the simulator's process id must reach the cleanup.
start_sim() {
    local -n path=$1
    local out=$work/sim${#sims[@]}.out
    "$sim" --device 5@9600,8,N,1 --device 17@9600,8,N,2 >"$out" 2>&1 &
    sims+=($!)
    for _ in $(seq 100); do
        [ -s "$out" ] && break
        sleep 0.05
    done
    path=$(head -n 1 "$out")
}

# Runs a command and prints "wall user+sys" in seconds.
measure() {
    local TIMEFORMAT='%R %U %S'
    # mbpoll exits non-zero for every address that did not answer; the time counts all the same.
    { time "$@" >"$work/last.out" 2>/dev/null || true; } 2>"$work/time.out"
    awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' "$work/time.out"
}

row() { printf '| %-54s | %12s | %-16s |\n' "$1" "$2" "$3"; }

start_sim line1
plan=(--speeds 9600 --stopbits 1,2 --addresses "1-$half" --timeout "$timeout_ms" --quiet)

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
oneplan=(--speeds 9600 --stopbits 1 --addresses "1-$half" --timeout "$timeout_ms" --quiet)
read -r vwall _ < <(measure "$scan" "${oneplan[@]}" "$line1")
vfound=$(wc -l <"$work/last.out")
mtimeout=$(awk -v t="$timeout_ms" 'BEGIN { printf "%.2f", t / 1000 }')
read -r mwall _ < <(measure mbpoll -m rtu -b 9600 -P none -s 1 -a "1:$half" -t 4 -r 1 -c 2 -1 \
    -o "$mtimeout" "$line1")
mfound=$(grep -c '^\[1\]:' "$work/last.out" || true)
row "varnel-scan, $half addresses (s), found" "$vwall, $vfound" ""
row "mbpoll, same addresses (s), found" "$mwall, $mfound" ""
row "varnel-scan / mbpoll wall time" "$(awk -v a="$vwall" -v b="$mwall" 'BEGIN { printf "%.3f", a / b }')" ""

# 4. How soon SIGINT ends a scan whose probe waits a 10 s time-out; the result is still printed.
"$scan" --timeout 10000 --addresses 5-9 --quiet "$line1" >"$work/stop.out" 2>/dev/null &
scan_pid=$!
sleep 0.5
sent=$(date +%s%N)
kill -INT "$scan_pid"
wait "$scan_pid" || true
ended=$(date +%s%N)
row "varnel-scan: SIGINT to scan end, 10 s time-out (ms)" "$(awk -v a="$sent" -v b="$ended" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')" "< 50 ms"
row "varnel-scan: devices found before the stop" "$(wc -l <"$work/stop.out")" "1"

# 5 and 6. The window: memory, event-loop delay, start-up, estimate against real time, Stop.
BENCH_START_NS=$(date +%s%N) QT_QPA_PLATFORM=offscreen "$build/bench/windowbench" "$line1" \
    2>/dev/null | while IFS='|' read -r name value target; do
    row "$name" "$value" "$target"
done
echo
