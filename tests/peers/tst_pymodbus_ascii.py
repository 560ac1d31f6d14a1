#!/usr/bin/python3
"""Modbus ASCII against a real peer's framer: Debian's pymodbus serving a device in ASCII on one
end of a socat pseudo-terminal pair, found by varnel-scan --framing both on the other; and
pymodbus's ASCII client reading varnel-sim's ASCII device.

    tst_pymodbus_ascii.py VARNEL_SCAN VARNEL_SIM
"""

import os
import subprocess
import sys
import tempfile

import peers

peers.require_pymodbus()
HERE = os.path.dirname(os.path.abspath(__file__))
scan, simulator = sys.argv[1], sys.argv[2]

# pylint: disable=wrong-import-position
from pymodbus.client import ModbusSerialClient
from pymodbus.transaction import ModbusAsciiFramer

with tempfile.TemporaryDirectory() as directory, peers.Processes() as processes:
    device_end = os.path.join(directory, "device")
    scan_end = os.path.join(directory, "scan")
    processes.start(["socat", f"pty,raw,echo=0,link={device_end}",
                     f"pty,raw,echo=0,link={scan_end}"])
    peers.wait_for_paths([device_end, scan_end])
    device = processes.start([sys.executable, os.path.join(HERE, "pymodbus_device.py"),
                              device_end, "17", "ascii"])
    peers.expect("pymodbus device", peers.first_line(device, "the pymodbus device"), "ready")

    # Holding registers 0 and 1, which the device holds; RTU first at each setting, then ASCII.
    arguments = [scan, "--framing", "both", "--guard", "0", "--timeout", "1000", "--register",
                 "0", "--addresses", "16-17", "--quiet"]
    text = subprocess.run(arguments + [scan_end], capture_output=True, text=True, timeout=120,
                          check=False)
    peers.expect("exit status", text.returncode, 0)
    peers.expect("text", text.stdout.splitlines(), [f"{scan_end}: 17 (9600,8,none,1) ascii"])

    identified = subprocess.run(arguments + ["--identify", "--format", "csv", scan_end],
                                capture_output=True, text=True, timeout=120, check=False)
    peers.expect("exit status", identified.returncode, 0)
    rows = identified.stdout.splitlines()
    peers.expect("rows", len(rows), 2)
    peers.expect("identified in ASCII", (rows[1].split(",")[6], rows[1].endswith(",ascii")),
                 ("Acme Meters", True))

    sim = processes.start([simulator, "--device", "17@9600,8,N,1", "--ascii", "17"])
    path = peers.first_line(sim, "varnel-sim")
    client = ModbusSerialClient(port=path, framer=ModbusAsciiFramer, baudrate=9600, bytesize=8,
                                parity="N", stopbits=1, timeout=1)
    if not client.connect():
        sys.exit(f"FAIL: pymodbus cannot open {path}")
    reply = client.read_holding_registers(1, 2, slave=17)
    peers.expect("registers read in ASCII", (reply.isError(), list(reply.registers)),
                 (False, [1, 2]))
    client.close()

print("PASS: Modbus ASCII between varnel and pymodbus")
