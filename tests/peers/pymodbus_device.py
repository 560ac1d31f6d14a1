#!/usr/bin/python3
"""A Modbus RTU or ASCII device made by pymodbus (Debian's python3-pymodbus), for the tests.

    pymodbus_device.py PORT ADDRESS [rtu|ascii]

serves the device at ADDRESS, 9600 baud 8N1, on the serial line PORT (one end of a socat
pseudo-terminal pair), with a device identification of every level; a private object long
enough that the extended stream takes two replies, paged with "more follows". Its tables hold
what MAP says, in pymodbus's own blocks. Prints "ready" once the line is open, and serves until
killed.
"""

import asyncio
import sys

from pymodbus.datastore import (ModbusSequentialDataBlock, ModbusServerContext, ModbusSlaveContext,
                                ModbusSparseDataBlock)
from pymodbus.device import ModbusDeviceIdentification
from pymodbus.server.async_io import ModbusSerialServer
from pymodbus.transaction import ModbusAsciiFramer, ModbusRtuFramer

# What the device tells. The two private objects do not fit one reply together (253 bytes less
# the header): pymodbus pages them.
IDENTITY = {
    0x00: "Acme Meters",
    0x01: "PM-3",
    0x02: "2.1.0",
    0x03: "https://acme.example",
    0x04: "Power meter",
    0x05: "PM-3 rev B",
    0x06: "feeder 4",
    0x80: "A" * 200,
    0x81: "B" * 100,
}


# What the device holds, by protocol address: a run of coils, single discrete inputs between
# holes, two runs of holding registers, and no input register below 60000. A sparse block answers
# a read that touches an address it lacks with exception 02.
MAP = {
    "co": ModbusSequentialDataBlock(0, [i % 3 == 0 for i in range(16)]),
    "di": ModbusSparseDataBlock({5: 1, 7: 0, 9: 1}),
    "hr": ModbusSparseDataBlock({**{a: 1000 + a for a in range(10)},
                                 **{a: 2000 + a for a in range(100, 120)}}),
    "ir": ModbusSparseDataBlock({60000: 0}),
}


async def serve(port, address, framer):
    store = ModbusSlaveContext(**MAP, zero_mode=True)
    context = ModbusServerContext(slaves={address: store}, single=False)
    # No parity: a program that asks for one cannot open a pseudo-terminal.
    server = ModbusSerialServer(context, framer=framer,
                                identity=ModbusDeviceIdentification(info=IDENTITY),
                                port=port, baudrate=9600, bytesize=8, parity="N", stopbits=1)
    await server.start()
    print("ready", flush=True)
    await server.serve_forever()


if __name__ == "__main__":
    FRAMERS = {"rtu": ModbusRtuFramer, "ascii": ModbusAsciiFramer}
    FRAMING = sys.argv[3] if len(sys.argv) > 3 else "rtu"
    asyncio.run(serve(sys.argv[1], int(sys.argv[2]), FRAMERS[FRAMING]))
