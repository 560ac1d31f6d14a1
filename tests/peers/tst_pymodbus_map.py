#!/usr/bin/python3
"""varnel-scan --map against a real peer: Debian's pymodbus serving a device whose tables are
pymodbus's own data blocks, on one end of a socat pseudo-terminal pair, varnel-scan on the other.
pymodbus answers a read that touches an address its block lacks with exception 02, its own idea
of it.

    tst_pymodbus_map.py VARNEL_SCAN
"""

import json
import os
import subprocess
import sys
import tempfile

import peers

peers.require_pymodbus()
HERE = os.path.dirname(os.path.abspath(__file__))
scan = sys.argv[1]

with tempfile.TemporaryDirectory() as directory, peers.Processes() as processes:
    device_end = os.path.join(directory, "device")
    scan_end = os.path.join(directory, "scan")
    processes.start(["socat", f"pty,raw,echo=0,link={device_end}",
                     f"pty,raw,echo=0,link={scan_end}"])
    peers.wait_for_paths([device_end, scan_end])
    device = processes.start([sys.executable, os.path.join(HERE, "pymodbus_device.py"),
                              device_end, "17"])
    peers.expect("pymodbus device", peers.first_line(device, "the pymodbus device"), "ready")

    # pymodbus answers within milliseconds here; the time-out is room for a loaded machine.
    arguments = [scan, "--guard", "0", "--timeout", "1000", "--addresses", "17", "--map", "all",
                 "--map-range", "0-149", "--quiet"]
    found = subprocess.run(arguments + ["--format", "json", "--trace", "-", scan_end],
                           capture_output=True, text=True, timeout=240, check=False)
    peers.expect("exit status", found.returncode, 0)
    devices = json.loads(found.stdout)
    peers.expect("devices", len(devices), 1)
    tables = devices[0]["map"]
    readable = {name: [(r["first"], r["last"]) for r in table["readable"]]
                for name, table in tables.items()}
    peers.expect("readable", readable, {
        "coils": [(0, 15)],
        "discrete": [(5, 5), (7, 7), (9, 9)],
        "holding": [(0, 9), (100, 119)],
        "input": [],
    })
    peers.expect("holding values", tables["holding"]["readable"][1]["values"],
                 [2000 + a for a in range(100, 120)])
    peers.expect("coil values", tables["coils"]["readable"][0]["values"],
                 [1 if a % 3 == 0 else 0 for a in range(16)])
    peers.expect("no answer", [table["noAnswer"] for table in tables.values()], [[]] * 4)
    peers.expect("ends", [table["ended"] for table in tables.values()], [None] * 4)
    # Every request of the map is in the trace, the holes answered with pymodbus's exception 02.
    traced = [line for line in found.stderr.splitlines() if " 17 sent " in line]
    peers.expect("requests traced", len(traced),
                 1 + sum(table["requests"] for table in tables.values()))
    holes = [line for line in traced if line.endswith(": exception 02")]
    peers.expect("exception 02 in the holes", len(holes) >= 150 - 20 - 10, True)

print("PASS: pymodbus's device mapped by varnel-scan")
