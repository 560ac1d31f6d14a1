/*
 * Converts between register pairs and 32-bit values in four byte orders, and between the enums and
 * their names. Each order is treated as two independent choices, swapping the words and swapping
 * the bytes within each word, so joining and splitting undo each other. Name lookup runs the
 * naming function over the list of values, which keeps the two directions in step.
 */
#include "registerwords.h"

#include <cstring>

namespace {

constexpr std::array<ValueType, 5> AllTypes{ValueType::UInt16, ValueType::Int16, ValueType::UInt32,
                                            ValueType::Int32, ValueType::Float32};

int swapBytes(int word)
{
    // The masks drop anything above 16 bits: 0x1234 becomes 0x3412.
    return (word & 0xFF) << 8 | (word >> 8 & 0xFF);
}

bool bytesSwapped(WordOrder order)
{
    return order == WordOrder::BADC || order == WordOrder::DCBA;
}

bool wordsSwapped(WordOrder order)
{
    return order == WordOrder::CDAB || order == WordOrder::DCBA;
}

} // namespace

std::string valueTypeName(ValueType type)
{
    switch (type) {
    case ValueType::UInt16:
        return "uint16";
    case ValueType::Int16:
        return "int16";
    case ValueType::UInt32:
        return "uint32";
    case ValueType::Int32:
        return "int32";
    case ValueType::Float32:
        // The last enumerator leaves the switch for the final return, so every path returns a
        // string.
        break;
    }
    return "float32";
}

std::optional<ValueType> valueTypeNamed(const std::string &name)
{
    for (const ValueType type : AllTypes) {
        // The match is exact, case included: "UInt16" finds nothing.
        if (valueTypeName(type) == name)
            return type;
    }
    return std::nullopt;
}

std::string wordOrderName(WordOrder order)
{
    switch (order) {
    case WordOrder::ABCD:
        return "ABCD";
    case WordOrder::CDAB:
        return "CDAB";
    case WordOrder::BADC:
        return "BADC";
    case WordOrder::DCBA:
        break;
    }
    return "DCBA";
}

std::optional<WordOrder> wordOrderNamed(const std::string &name)
{
    for (const WordOrder order : WordOrders) {
        if (wordOrderName(order) == name)
            return order;
    }
    return std::nullopt;
}

bool isWide(ValueType type)
{
    return type != ValueType::UInt16 && type != ValueType::Int16;
}

// Both words must lie in 0 to 0xFFFF: without a byte swap nothing masks them, and extra bits of
// the low word would run into the high one. With DCBA, 0x7856 and 0x3412 become 0x5678 and 0x1234,
// then change places to give 0x12345678.
std::uint32_t joinWords(int firstWord, int secondWord, WordOrder order)
{
    int high = bytesSwapped(order) ? swapBytes(firstWord) : firstWord;
    int low = bytesSwapped(order) ? swapBytes(secondWord) : secondWord;
    if (wordsSwapped(order))
        std::swap(high, low);
    // The cast comes before the shift because a high word of 0x8000 or more would not fit a signed
    // int once shifted.
    return static_cast<std::uint32_t>(high) << 16 | static_cast<std::uint32_t>(low);
}

std::pair<int, int> splitWords(std::uint32_t bits, WordOrder order)
{
    int first = static_cast<int>(bits >> 16);
    int second = static_cast<int>(bits & 0xFFFF);
    if (wordsSwapped(order))
        std::swap(first, second);
    if (bytesSwapped(order))
        return {swapBytes(first), swapBytes(second)};
    return {first, second};
}

float floatFromBits(std::uint32_t bits)
{
    float value = 0;
    // Copying the bytes avoids reading an integer through a float pointer, which the language's
    // aliasing rules forbid.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint32_t bitsOfFloat(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
