#pragma once

// The two ways Modbus frames travel on a serial line: RTU, bytes ended by a silence and checked
// by a CRC; ASCII, hex digits between a colon and CR LF, checked by an LRC.
enum class Framing
{
    Rtu,
    Ascii
};
