#pragma once

#include <QByteArray>

#include <map>
#include <vector>

// first to last, both included.
struct SimRange
{
    int first = 0;
    int last = 0;
};

// What a simulated device holds, table by table, and how it takes a read: exception 02 for a
// block that touches any address it does not hold, exception 03 (or silence) for a block larger
// than it takes, exception 02 for a read across a border between its blocks or through the
// middle of a value of two registers. The contents are fixed functions of the address (see
// simCoil and the others), so every reply can be predicted.
struct SimRegisterMap
{
    // By table: coils, discrete inputs, holding registers, input registers.
    std::vector<SimRange> tables[4];
    // The largest quantity one read may ask for; 0 for the protocol's own limit.
    int largestBlock = 0;
    // Beyond largestBlock: silence rather than exception 03.
    bool silentBeyondLargest = false;
    // Reads may not cross into these addresses from the one before.
    std::vector<int> borders;
    // Registers hold values of two, starting at even addresses, read only whole.
    bool twoRegisterValues = false;
    // Words set from typed values, by address: both tables of registers hold them there in place
    // of the fixed values, and can be read there whatever their ranges.
    std::map<int, int> setRegisters;

    // Every table holds first to last.
    static SimRegisterMap everywhere(int first, int last);

    bool holds(int function, int address) const;
    // What the device answers to a read PDU of function 1 to 4: a reply or exception PDU, or
    // nothing for silence.
    QByteArray answer(const QByteArray &request) const;
};
