#!/usr/bin/python3
"""varnel-sim's identification as a real peer reads it: Debian's pymodbus client asks the
simulator's devices for their device identification, stream by stream and "more follows" by
hand, and for their server id.

    tst_pymodbus_client.py VARNEL_SIM
"""

import sys

import peers

peers.require_pymodbus()

# pylint: disable=wrong-import-position
from pymodbus.client import ModbusSerialClient
from pymodbus.mei_message import ReadDeviceInformationRequest
from pymodbus.other_message import ReportSlaveIdRequest

simulator = sys.argv[1]


def read_stream(client, unit, read_code, first):
    """Every object of a stream, following "more follows"; and how many requests it took."""
    objects = {}
    object_id = first
    for requests in range(1, 20):
        reply = client.execute(ReadDeviceInformationRequest(read_code, object_id, unit=unit))
        if reply.isError():
            return reply, requests
        objects.update(reply.information)
        if reply.more_follows != 0xFF:
            return objects, requests
        object_id = reply.next_object_id
    sys.exit("FAIL: more follows without end")


with peers.Processes() as processes:
    sim = processes.start([simulator, "--device", "17@9600,8,N,1", "--device", "18@9600,8,N,1",
                           "--device", "19@9600,8,N,1", "--identity-paged", "18",
                           "--identity-refused", "19"])
    path = peers.first_line(sim, "varnel-sim")
    # pymodbus's serial client truncates a time-out to whole seconds: 1 is the least that waits.
    client = ModbusSerialClient(port=path, baudrate=9600, bytesize=8, parity="N", stopbits=1,
                                timeout=1)
    if not client.connect():
        sys.exit(f"FAIL: pymodbus cannot open {path}")

    for unit, replies in ((17, (1, 1, 1)), (18, (3, 3, 1))):
        basic, requests = read_stream(client, unit, 1, 0x00)
        peers.expect(f"basic objects of {unit}", (basic, requests), (
            {0: b"Varnel", 1: f"VS-{unit}".encode(), 2: b"2.1"}, replies[0]))
        regular, requests = read_stream(client, unit, 2, 0x03)
        peers.expect(f"regular objects of {unit}", (regular, requests), (
            {3: b"https://varnel.example.org", 4: b"Simulated Modbus device", 5: b"varnel-sim"},
            replies[1]))
        extended, requests = read_stream(client, unit, 3, 0x80)
        peers.expect(f"private object of {unit}", (extended, requests),
                     ({0x80: f"{unit}@9600,8,N,1".encode()}, replies[2]))
        single = client.execute(ReadDeviceInformationRequest(4, 0x04, unit=unit))
        peers.expect(f"single object of {unit}", single.information,
                     {4: b"Simulated Modbus device"})

        server = client.execute(ReportSlaveIdRequest(unit=unit))
        # pymodbus takes every byte after the count as the identifier, and the last one for the
        # run indicator: the simulator puts it second, as libmodbus does.
        peers.expect(f"server id of {unit}", server.identifier,
                     bytes([unit, 0xFF]) + b"varnel-sim")

    refused = client.execute(ReadDeviceInformationRequest(1, 0x00, unit=19))
    peers.expect("refused identification", (refused.isError(), refused.exception_code), (True, 1))
    refused = client.execute(ReportSlaveIdRequest(unit=19))
    peers.expect("refused server id", (refused.isError(), refused.exception_code), (True, 1))
    client.close()

print("PASS: varnel-sim's identification read by pymodbus")
