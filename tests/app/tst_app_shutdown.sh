#!/usr/bin/env bash
# The real varnel program in a real X server, driven from the keyboard like a user: closing the
# window ends the process with exit code 0, idle or during a scan, without running the rest of
# the scan.
#   tst_app_shutdown.sh VARNEL VARNEL-SIM    (run inside xvfb-run)
set -u
# The window must show on the X server xvfb-run started, whatever platform the caller's
# environment names (offscreen is common on headless machines).
export QT_QPA_PLATFORM=xcb
varnel=$1
sim=$2
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Starts a simulated bus of its own for one part: its line's path in $line, its log in
# $work/$1.frames. The bounds of the waits here are only reached when something is broken, and
# allow for a busy machine.
start_sim() {
    "$sim" --log --device 1@9600,8,N,1 >"$work/$1.line" 2>"$work/$1.frames" &
    sim_pid=$!
    pids+=("$sim_pid")
    for _ in $(seq 600); do [ -s "$work/$1.line" ] && break; sleep 0.05; done
    line=$(head -n 1 "$work/$1.line")
    [ -n "$line" ] || fail "varnel-sim did not start"
}

# Stops the bus and waits for it: requests sent just before the window ended may still be on
# their way to it until then, and its log is whole only after.
stop_sim() {
    kill "$sim_pid"
    wait "$sim_pid"
}

# The frames a part's bus has logged.
frames() {
    grep -c '^frame ' "$work/$1.frames"
}

# Starts the window on the simulated line and gives it the keyboard. Keyboard focus starts on
# the port box: Tab reaches the start button, and Shift+Tab from the start button wraps round
# to Exit once the port box is locked by a scan (or from the port box when idle).
start_window() {
    "$varnel" "$line" &
    window_pid=$!
    pids+=("$window_pid")
    wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^Varnel 2\.1$' | head -n 1)
    [ -n "$wid" ] || fail "the window did not show"
    xdotool windowfocus --sync "$wid"
    sleep 0.5
}

# Waits up to 30 s for the window process to end and keeps its exit code in $status.
wait_window() {
    for _ in $(seq 300); do
        kill -0 "$window_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$window_pid" 2>/dev/null && fail "the process did not end"
    wait "$window_pid"
    status=$?
}

echo "close while idle"
start_sim idle
start_window
xdotool key shift+Tab space
wait_window
[ "$status" = 0 ] || fail "closing an idle window exited with $status"
stop_sim
[ -s "$work/idle.frames" ] && fail "an idle window sent requests"

echo "close during a scan"
start_sim scan
start_window
xdotool key Tab space
# The default scan is 10 probes of one second each; close it during its second probe.
for _ in $(seq 600); do [ "$(frames scan)" -ge 2 ] && break; sleep 0.05; done
[ "$(frames scan)" -ge 2 ] || fail "the scan did not start"
xdotool key shift+Tab space
wait_window
[ "$status" = 0 ] || fail "closing during a scan exited with $status"
stop_sim
probes=$(frames scan)
[ "$probes" -lt 10 ] || fail "the scan ran on to its end ($probes probes) after the window closed"
echo "PASS: the window closes with exit code 0, idle and during a scan ($probes probes made)"
