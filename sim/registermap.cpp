/*
 * Answers Modbus read requests, functions 1 to 4, as a simulated device would. A request is
 * parsed, then checked for function, quantity and addresses, and the first check that fails
 * decides the exception code. Only a request that passes them all gets data, taken from values set
 * by address or else from the simulator's own value functions.
 */
#include "registermap.h"

#include "bus.h"
#include "modbus/pdu.h"

#include <algorithm>

namespace {

// The high bit marks a refusal, so function 3 comes back as 0x83 followed by the code.
QByteArray exceptionPdu(int function, int code)
{
    QByteArray pdu;
    pdu.append(static_cast<char>(function | 0x80));
    pdu.append(static_cast<char>(code));
    return pdu;
}

} // namespace

SimRegisterMap SimRegisterMap::everywhere(int first, int last)
{
    SimRegisterMap map;
    for (std::vector<SimRange> &table : map.tables)
        table = {{first, last}};
    return map;
}

bool SimRegisterMap::holds(int function, int address) const
{
    if (function < 1 || function > 4)
        return false;
    // A set register counts as held even outside the table's ranges, for holding and input
    // registers alike.
    if (function >= 3 && setRegisters.count(address))
        return true;
    const std::vector<SimRange> &ranges = tables[function - 1];
    return std::any_of(ranges.begin(), ranges.end(), [address](const SimRange &range) {
        return address >= range.first && address <= range.last;
    });
}

QByteArray SimRegisterMap::answer(const QByteArray &request) const
{
    // Unsigned, so that a byte above 0x7F does not turn negative in the sums below.
    const auto byteAt = [&request](int i) { return static_cast<unsigned char>(request.at(i)); };
    const int function = byteAt(0);
    if (function < 1 || function > 4)
        return exceptionPdu(function, IllegalFunction);
    const int start = byteAt(1) * 256 + byteAt(2);
    const int quantity = byteAt(3) * 256 + byteAt(4);
    const bool bits = function <= 2;
    if (quantity < 1 || quantity > largestReadQuantity(function))
        return exceptionPdu(function, IllegalDataValue);
    // An empty result stands for no reply at all.
    if (largestBlock > 0 && quantity > largestBlock)
        return silentBeyondLargest ? QByteArray() : exceptionPdu(function, IllegalDataValue);
    const int end = start + quantity;
    // The end is exclusive: start 65535 with quantity 1 gives 65536 and still passes.
    if (end > 65536)
        return exceptionPdu(function, IllegalDataAddress);
    for (int address = start; address < end; ++address) {
        if (!holds(function, address))
            return exceptionPdu(function, IllegalDataAddress);
    }
    // With a border at 10, reading 8 to 9 or 10 to 11 passes, but 9 to 10 is refused.
    const bool crossesBorder = std::any_of(
        borders.begin(), borders.end(), [&](int border) { return start < border && border < end; });
    const bool splitsValue = twoRegisterValues && !bits && (start % 2 != 0 || end % 2 != 0);
    if (crossesBorder || splitsValue)
        return exceptionPdu(function, IllegalDataAddress);

    QByteArray pdu;
    pdu.append(static_cast<char>(function));
    if (bits) {
        QByteArray packed(readDataBytes(function, quantity), '\0');
        for (int i = 0; i < quantity; ++i) {
            // Lowest bit first: i = 9 sets 0x02 in the second byte.
            if (function == 1 ? simCoil(start + i) : simDiscreteInput(start + i))
                packed[i / 8] = static_cast<char>(packed.at(i / 8) | (1 << (i % 8)));
        }
        pdu.append(static_cast<char>(packed.size()));
        pdu.append(packed);
    } else {
        pdu.append(static_cast<char>(readDataBytes(function, quantity)));
        for (int i = 0; i < quantity; ++i) {
            const auto set = setRegisters.find(start + i);
            const int value = set != setRegisters.end() ? set->second
                              : function == 3           ? simHoldingRegister(start + i)
                                                        : simInputRegister(start + i);
            pdu.append(static_cast<char>((value >> 8) & 0xFF));
            pdu.append(static_cast<char>(value & 0xFF));
        }
    }
    return pdu;
}
