/*
 * Sizes replies and builds read requests on bare PDUs. replyPduLength picks a rule by function: a
 * fixed size, a byte count or a walk over objects. No state is kept between calls, so a caller
 * passes the PDU from its first byte again whenever more has arrived.
 */
#include "pdu.h"

namespace {

// Function, byte count, then that many bytes.
int countedLength(const std::uint8_t *pdu, int size)
{
    if (size < 2)
        return 0;
    // A count of 255 gives 257, which replyPduLength turns into -1.
    return 2 + pdu[1];
}

// Function, MEI type, read code, conformity, more follows, next object, object count, and each
// object as id, length, value.
int deviceIdentificationLength(const std::uint8_t *pdu, int size)
{
    if (size < 2)
        return 0;
    if (pdu[1] != MeiReadDeviceIdentification)
        return -1;
    constexpr int Header = 7;
    if (size < Header)
        return 0;
    int length = Header;
    for (int object = 0; object < pdu[6]; ++object) {
        // Only the object's id and length byte must be in, not its value: a single 3-byte object
        // gives 7 + 2 + 3 = 12 once 9 bytes are there.
        if (size < length + 2)
            return 0;
        length += 2 + pdu[length + 1];
        if (length > LongestPdu)
            return -1;
    }
    return length;
}

} // namespace

int replyPduLength(int requestFunction, const std::uint8_t *pdu, int size)
{
    if (size < 1)
        return 0;
    // The first byte alone settles an exception: 0x83 answers function 3.
    if (pdu[0] == (requestFunction | ExceptionFlag))
        return ExceptionPduSize;
    if (pdu[0] != requestFunction)
        return -1;
    int length = -1;
    switch (requestFunction) {
    case ReadCoils:
    case ReadDiscreteInputs:
    case ReadHoldingRegisters:
    case ReadInputRegisters:
    case ReportServerId:
    case ReadWriteMultipleRegisters:
        length = countedLength(pdu, size);
        break;
    case WriteSingleCoil:
    case WriteSingleRegister:
    case WriteMultipleCoils:
    case WriteMultipleRegisters:
        length = WriteEchoPduSize;
        break;
    case MaskWriteRegister:
        length = 7;
        break;
    case EncapsulatedInterface:
        length = deviceIdentificationLength(pdu, size);
        break;
    default:
        break;
    }
    return length > LongestPdu ? -1 : length;
}

Pdu readRequestPdu(int function, int start, int quantity)
{
    return {static_cast<std::uint8_t>(function), static_cast<std::uint8_t>(start >> 8),
            static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(quantity >> 8),
            static_cast<std::uint8_t>(quantity)};
}

int readRequestQuantity(const Pdu &request)
{
    // Only the size is checked, not the function code.
    if (request.size() != static_cast<std::size_t>(ReadRequestPduSize))
        return 0;
    return request[3] << 8 | request[4];
}

int readDataBytes(int function, int quantity)
{
    // Adding 7 rounds up to whole bytes: 10 coils take 2, 10 registers 20.
    return function <= ReadDiscreteInputs ? (quantity + 7) / 8 : 2 * quantity;
}

int largestReadQuantity(int function)
{
    // Either limit fills 250 data bytes.
    return function <= ReadDiscreteInputs ? 2000 : 125;
}
