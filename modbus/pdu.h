#pragma once

// Modbus PDUs (function code and data) free of any framing: what RTU wraps in an address and a
// CRC, and Modbus TCP in an MBAP header. Plain C++, no Qt.

#include <cstdint>
#include <vector>

using Pdu = std::vector<std::uint8_t>;

enum ModbusFunction : std::uint8_t
{
    ReadCoils = 0x01,
    ReadDiscreteInputs = 0x02,
    ReadHoldingRegisters = 0x03,
    ReadInputRegisters = 0x04,
    WriteSingleCoil = 0x05,
    WriteSingleRegister = 0x06,
    WriteMultipleCoils = 0x0F,
    WriteMultipleRegisters = 0x10,
    ReportServerId = 0x11,
    MaskWriteRegister = 0x16,
    ReadWriteMultipleRegisters = 0x17,
    // Carries MEI types; 0x0E is Read Device Identification.
    EncapsulatedInterface = 0x2B,
};

constexpr std::uint8_t ExceptionFlag = 0x80;
constexpr std::uint8_t MeiReadDeviceIdentification = 0x0E;

enum ModbusException : std::uint8_t
{
    IllegalFunctionException = 0x01,
    IllegalDataAddressException = 0x02,
    IllegalDataValueException = 0x03,
    ServerDeviceFailureException = 0x04,
    AcknowledgeException = 0x05,
    ServerDeviceBusyException = 0x06,
    MemoryParityErrorException = 0x08,
    // A gateway found no path to the unit: misconfigured or overloaded.
    GatewayPathUnavailableException = 0x0A,
    // A gateway asked the unit and got no answer: nothing there.
    GatewayTargetFailedException = 0x0B,
};

// The longest PDU a frame carries: 253 bytes (RTU's 256 less address and CRC).
constexpr int LongestPdu = 253;

// A read request of functions 1 to 4: function, start, quantity.
constexpr int ReadRequestPduSize = 5;
// An exception: the function with ExceptionFlag, then the code.
constexpr int ExceptionPduSize = 2;
// The reply to a write of functions 5, 6, 15 and 16: the function, the address and the value or
// quantity written, as the request gave them.
constexpr int WriteEchoPduSize = 5;

// The data bytes of a normal reply to a read of quantity values: eight to a byte for functions
// 1 and 2 (and below), two bytes each otherwise.
int readDataBytes(int function, int quantity);
// The most one read may ask for, so that its reply's byte count fits in one byte: 2000 bits or
// 125 registers.
int largestReadQuantity(int function);

// How long the reply to a request of requestFunction is, judged from its first bytes (function
// code first): the whole PDU's length once the bytes tell it; 0 while more bytes are needed;
// -1 when they cannot begin a reply to such a request (another function, a length beyond the
// protocol's, a function whose replies this program does not know).
int replyPduLength(int requestFunction, const std::uint8_t *pdu, int size);

// The request PDU of a read of functions 1 to 4: start and quantity, high byte first.
Pdu readRequestPdu(int function, int start, int quantity);
// The quantity such a request asks for; 0 for a PDU of another size.
int readRequestQuantity(const Pdu &request);
