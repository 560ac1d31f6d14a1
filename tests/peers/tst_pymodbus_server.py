#!/usr/bin/python3
"""varnel-scan --identify against a real peer: Debian's pymodbus serving a device with an
identification of every level on one end of a socat pseudo-terminal pair, varnel-scan on the
other. Its private objects do not fit one reply, so pymodbus pages them with "more follows".

    tst_pymodbus_server.py VARNEL_SCAN
"""

import json
import os
import re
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
    # A pair of lines that carries bytes only: neither side's settings reach the other.
    processes.start(["socat", f"pty,raw,echo=0,link={device_end}",
                     f"pty,raw,echo=0,link={scan_end}"])
    peers.wait_for_paths([device_end, scan_end])
    device = processes.start([sys.executable, os.path.join(HERE, "pymodbus_device.py"),
                              device_end, "17"])
    peers.expect("pymodbus device", peers.first_line(device, "the pymodbus device"), "ready")

    # pymodbus answers within milliseconds here; the time-out is room for a loaded machine.
    arguments = [scan, "--identify", "--guard", "0", "--timeout", "1000", "--addresses", "16-17"]
    text = subprocess.run(arguments + [scan_end], capture_output=True, text=True, timeout=120,
                          check=False)
    # stderr holds only the note of how the scan ended and how fast the device replied, whose
    # times no test can know.
    summary = re.fullmatch(re.escape(scan_end) + r": 1 device found in 2 probes, \d+\.\d s\n"
                           + re.escape(scan_end) + r": every device found replied within \d+ ms "
                           r".*, this scan waited 1000 ms per probe\n", text.stderr)
    peers.expect("exit status", (text.returncode, summary is not None), (0, True))
    private_80 = "A" * 200
    private_81 = "B" * 100
    peers.expect("text", text.stdout.splitlines(), [
        f"{scan_end}: 17 (9600,8,none,1)",
        '  identification: VendorName "Acme Meters", ProductCode "PM-3", '
        'MajorMinorRevision "2.1.0", VendorUrl "https://acme.example", '
        'ProductName "Power meter", ModelName "PM-3 rev B", UserApplicationName "feeder 4", '
        f'Object 0x80 "{private_80}", Object 0x81 "{private_81}"',
        # pymodbus joins the basic objects with "-" and puts the run indicator last.
        "  server id: 41 63 6d 65 20 4d 65 74 65 72 73 2d 50 4d 2d 33 2d 32 2e 31 2e 30 ff "
        '("Acme Meters-PM-3-2.1.0")',
    ])

    found = subprocess.run(arguments + ["--format", "json", "--trace", "-", scan_end],
                           capture_output=True, text=True, timeout=120, check=False)
    peers.expect("exit status", found.returncode, 0)
    devices = json.loads(found.stdout)
    peers.expect("devices", len(devices), 1)
    # The probe's answer and the identification's, each timed.
    replies = devices[0]["replyMs"]
    peers.expect("reply times", (replies["count"] >= 2,
                                 replies["min"] <= replies["median"] <= replies["max"]),
                 (True, True))
    identification = devices[0]["identification"]
    peers.expect("objects", sorted(identification), sorted([
        "VendorName", "ProductCode", "MajorMinorRevision", "VendorUrl", "ProductName",
        "ModelName", "UserApplicationName", "Object 0x80", "Object 0x81"]))
    peers.expect("Object 0x81", identification["Object 0x81"], private_81)
    peers.expect("serverId", devices[0]["serverId"], "Acme Meters-PM-3-2.1.0".encode().hex() + "ff")
    # The extended stream took two requests, the first answered with "more follows".
    paged = [line for line in found.stderr.splitlines() if " 17 sent 11 2b 0e 03 " in line]
    peers.expect("extended stream", [line.rsplit(": ", 1)[1] for line in paged],
                 ["more follows", "answer"])

print("PASS: pymodbus's device identified by varnel-scan")
