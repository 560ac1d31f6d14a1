#pragma once

#include "modbus/registerwords.h"
#include "registermap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the words of a register map may mean as numbers: a guess from the words alone, which the
// user confirms against the device's manual. Nothing is asked of the device.

// One reading: the value starting at register first, of one register for a 16-bit type, of
// first and the one after it otherwise.
struct RegisterReading
{
    int first = 0;
    ValueType type = ValueType::UInt16;
    // How the two registers were put together; meaningless for a 16-bit type.
    WordOrder order = WordOrder::ABCD;
    // The value's bits, the high byte first: the register itself for a 16-bit type.
    std::uint32_t bits = 0;
};

// The value as a JSON number: the integer, or for a float32 the shortest decimal that reads back
// as the same float ("0.95", "230.5", "1e-05").
std::string readingNumber(const RegisterReading &reading);

// The readings of one readable block of the map, in address order, every register of it in
// exactly one (a word the map did not keep in none).
struct BlockReadings
{
    AddressRange block;
    std::vector<RegisterReading> readings;
};

// A table's readings, read with one word order throughout: a device keeps one.
struct TableReadings
{
    WordOrder order = WordOrder::ABCD;
    // The user gave the order rather than it being chosen.
    bool orderGiven = false;
    // One per readable block of a register table; none for a table of bits.
    std::vector<BlockReadings> blocks;
};

// The most plausible reading of a table's words: with the given order, or the order whose
// readings score highest over the whole table (ABCD on a tie). Within each readable block
// (never across a border the map found, a word not kept, or the block's end) each register is
// read once, as a 16-bit value or half of a 32-bit one, by the tiling that scores highest, the
// simpler reading on a tie; a pair the device refused to read apart is always one 32-bit value.
TableReadings readTableValues(const TableMap &map, std::optional<WordOrder> given = {});
