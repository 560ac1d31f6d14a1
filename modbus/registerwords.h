#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// How numbers sit in 16-bit registers. The protocol sends each register high byte first; a value
// of 32 bits takes two registers, in whatever order the device's maker chose.

enum class ValueType
{
    UInt16,
    Int16,
    UInt32,
    Int32,
    Float32
};

// Where the four bytes of a 32-bit value are, A and B being the first register's high and low
// byte as they came on the wire, C and D the second's.
enum class WordOrder
{
    // Big-endian, the first register the high word.
    ABCD,
    // The words swapped.
    CDAB,
    // The bytes swapped in each word.
    BADC,
    // Both.
    DCBA
};

// Every order, ABCD first, since a tie between readings goes to it.
constexpr std::array<WordOrder, 4> WordOrders{WordOrder::ABCD, WordOrder::CDAB, WordOrder::BADC,
                                              WordOrder::DCBA};

// "uint16", "int16", "uint32", "int32", "float32".
std::string valueTypeName(ValueType type);
std::optional<ValueType> valueTypeNamed(const std::string &name);
// "ABCD", "CDAB", "BADC", "DCBA".
std::string wordOrderName(WordOrder order);
// The order a name gives, exactly as wordOrderName writes it; none for any other text.
std::optional<WordOrder> wordOrderNamed(const std::string &name);

// Of two registers rather than one.
bool isWide(ValueType type);

// A 32-bit value's bits, high byte first, from its two registers in order; and the registers
// that hold those bits.
std::uint32_t joinWords(int firstWord, int secondWord, WordOrder order);
std::pair<int, int> splitWords(std::uint32_t bits, WordOrder order);

float floatFromBits(std::uint32_t bits);
std::uint32_t bitsOfFloat(float value);
