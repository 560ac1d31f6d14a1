#!/usr/bin/env bash
# Builds Varnel and opens its window on a simulated bus of Modbus devices, so it can be tried
# without hardware. Installs what is missing first. The simulator stops when the window closes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

# The tree scripts/test.sh builds too (the same preset, RelWithDebInfo): running both builds the
# programs once. Only what the demo and the README's next steps run is built here: the window,
# the simulator and varnel-scan.
cmake --preset test
cmake --build --preset test --target varnel varnel-sim varnel-scan

# Address 5 answers the form as it opens (9600 baud, 8 data bits, no parity, one stop bit,
# addresses 1 to 10); 17 needs 19200 baud ticked and addresses up to 17 at least; 33 needs
# 38400 baud, two stop bits and addresses up to 33 at least.
bus=(--device "5@9600,8,N,1" --device "17@19200,8,N,1" --device "33@38400,8,N,2")

coproc SIM { exec build-test/sim/varnel-sim "${bus[@]}"; }
# shellcheck disable=SC2153 # SIM_PID is set by coproc
sim_pid=$SIM_PID
trap 'kill "$sim_pid" 2>/dev/null || true; wait "$sim_pid" 2>/dev/null || true' EXIT

# The simulator's first line is the path of its line, which the window then has selected.
if ! read -r line <&"${SIM[0]}"; then
    echo "demo: varnel-sim did not start" >&2
    exit 1
fi
echo "Simulated bus on $line: devices 5 (9600 8N1), 17 (19200 8N1), 33 (38400 8N2);"
echo "the form starts with addresses 1 to 10: widen the range to find 17 and 33."
build-test/app/varnel "$line"
