#pragma once

// CRC-16/MODBUS (reflected 0xA001, initial 0xFFFF, no final XOR); the value is in the low 16
// bits, and a frame carries it low byte first.
int Crc16(const unsigned char *data, int length);
