#include "crc16.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array<std::uint16_t, 256> makeTable()
{
    std::array<std::uint16_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        std::uint16_t value = static_cast<std::uint16_t>(i);
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? static_cast<std::uint16_t>((value >> 1) ^ 0xA001) : value >> 1;
        table[static_cast<std::size_t>(i)] = value;
    }
    return table;
}

// Built by the compiler, so the first probe pays nothing and nothing is shared mutable state.
constexpr std::array<std::uint16_t, 256> crcTable = makeTable();

} // namespace

int Crc16(const unsigned char *data, int length)
{
    std::uint16_t crc = 0xFFFF;
    for (int i = 0; i < length; ++i)
        crc = static_cast<std::uint16_t>((crc >> 8) ^ crcTable[(crc ^ data[i]) & 0xFF]);
    return crc;
}
