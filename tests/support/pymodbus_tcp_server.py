"""A Modbus TCP server of pymodbus 3.0 with several units, for the sweep's tests.

    python3 pymodbus_tcp_server.py UNIT,UNIT,...

Serves on 127.0.0.1 at a port the system picks, prints that port on a line of its own, and
serves until stdin closes or it is told to end. Each unit holds 100 holding registers, every one
of them the unit's id, from wire address 0, and the server identifies itself with the basic
objects (IDENTITY). A unit it does not have gets no answer at all: that is how pymodbus 3.0's
server with several contexts treats one.
"""

import asyncio
import sys

from pymodbus.datastore import (
    ModbusSequentialDataBlock,
    ModbusServerContext,
    ModbusSlaveContext,
)
from pymodbus.device import ModbusDeviceIdentification
from pymodbus.server.async_io import ModbusTcpServer

# What the server tells of itself, for every unit alike.
IDENTITY = {0x00: "Acme Gateways", 0x01: "GW-8", 0x02: "1.4"}


async def serve(units):
    slaves = {
        unit: ModbusSlaveContext(
            hr=ModbusSequentialDataBlock(0, [unit] * 100), zero_mode=True
        )
        for unit in units
    }
    context = ModbusServerContext(slaves=slaves, single=False)
    server = ModbusTcpServer(context, identity=ModbusDeviceIdentification(info=IDENTITY),
                             address=("127.0.0.1", 0))
    serving = asyncio.create_task(server.serve_forever())
    await server.serving
    print(server.server.sockets[0].getsockname()[1], flush=True)
    # The test ends the server by closing its stdin, or by a signal.
    await asyncio.get_running_loop().run_in_executor(None, sys.stdin.read)
    serving.cancel()


def main():
    asyncio.run(serve([int(unit) for unit in sys.argv[1].split(",")]))


if __name__ == "__main__":
    main()
