/*
 * Turns the sent characters into the times at which the line changes level, then reads that line
 * back as a receiver at its own setting would. transmit() builds the Waveform in full first;
 * ReceiveCharacters() then asks it only for levels and falling edges. The two settings therefore
 * meet only through times in seconds, and nothing is kept from one call to the next.
 */
#include "uartresample.h"

#include <algorithm>

namespace {

// The line as the times at which it changes level. It starts at mark, so every even-numbered
// change falls to space and every odd-numbered one rises to mark.
struct Waveform
{
    // In seconds and ascending: both lookups use a binary search, so set() has to be called with
    // times that do not go back.
    std::vector<double> changes;

    void set(double time, bool level)
    {
        const bool current = changes.size() % 2 == 0;
        // A repeated level adds no entry, which keeps falls at even indexes and rises at odd ones.
        if (level != current)
            changes.push_back(time);
    }

    bool levelAt(double time) const
    {
        const auto changed = std::upper_bound(changes.begin(), changes.end(), time);
        return (changed - changes.begin()) % 2 == 0;
    }

    // The first fall from mark to space strictly after the time, or a negative time if none.
    double fallingEdgeAfter(double time) const
    {
        auto at = std::upper_bound(changes.begin(), changes.end(), time);
        // An odd index is a rise, so the fall is the entry after it: with changes 0, 1, 2 and time
        // 0.5 the search lands on 1 and the answer is 2.
        if ((at - changes.begin()) % 2 == 1 && at != changes.end())
            ++at;
        return at == changes.end() ? -1 : *at;
    }
};

int ones(unsigned value)
{
    int count = 0;
    for (; value != 0; value >>= 1)
        count += static_cast<int>(value & 1);
    return count;
}

// The parity bit that makes the ones of the data and the bit even or odd.
bool parityBit(unsigned data, Parity parity)
{
    // 0x01 has a single one, so even parity sends 1 and odd parity 0.
    const bool oddOnes = ones(data) % 2 == 1;
    return parity == Parity::Even ? oddOnes : !oddOnes;
}

Waveform transmit(const std::vector<SentCharacter> &sent, const LineSettings &sender)
{
    const double bitTime = 1.0 / sender.speed;
    const unsigned dataMask = (1u << sender.dataBits) - 1;
    Waveform line;
    double time = 0;
    for (const SentCharacter &character : sent) {
        time += character.idleBefore;
        const unsigned data = character.value & dataMask;
        std::vector<bool> bits{false};
        for (int bit = 0; bit < sender.dataBits; ++bit)
            bits.push_back(((data >> bit) & 1) != 0);
        if (sender.parity != Parity::None)
            bits.push_back(parityBit(data, sender.parity));
        bits.insert(bits.end(), sender.stopBits == StopBits::Two ? 2 : 1, true);
        for (const bool bit : bits) {
            line.set(time, bit);
            time += bitTime;
        }
    }
    return line;
}

} // namespace

std::vector<ReceivedCharacter> ReceiveCharacters(const std::vector<SentCharacter> &sent,
                                                 const LineSettings &sender,
                                                 const LineSettings &receiver)
{
    const Waveform line = transmit(sent, sender);
    const double bitTime = 1.0 / receiver.speed;
    std::vector<ReceivedCharacter> received;
    // Starting before time 0 lets the strict search find a start bit that falls at 0 exactly.
    for (double edge = line.fallingEdgeAfter(-1); edge >= 0;) {
        const auto sample = [&](int bit) { return line.levelAt(edge + (bit + 0.5) * bitTime); };
        if (sample(0)) {
            edge = line.fallingEdgeAfter(edge + 0.5 * bitTime);
            continue;
        }
        unsigned data = 0;
        for (int bit = 0; bit < receiver.dataBits; ++bit)
            data |= static_cast<unsigned>(sample(1 + bit)) << bit;
        // Slot 0 is the start bit: with 8 data bits and parity, parity is slot 9 and the stop bit
        // slot 10.
        int stopSlot = 1 + receiver.dataBits;
        ReceivedCharacter character;
        character.value = static_cast<std::uint8_t>(data);
        if (receiver.parity != Parity::None) {
            character.parityError = sample(stopSlot) != parityBit(data, receiver.parity);
            ++stopSlot;
        }
        character.framingError = !sample(stopSlot);
        received.push_back(character);
        // Searching from the middle of the stop bit, not its end, lets a slightly slow receiver
        // still catch the next start bit.
        edge = line.fallingEdgeAfter(edge + (stopSlot + 0.5) * bitTime);
    }
    return received;
}
