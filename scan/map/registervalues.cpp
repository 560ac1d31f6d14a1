#include "registervalues.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// Simplest first: a tie goes to the earlier.
constexpr std::array<ValueType, 2> NarrowTypes{ValueType::UInt16, ValueType::Int16};
constexpr std::array<ValueType, 3> WideTypes{ValueType::UInt32, ValueType::Int32,
                                             ValueType::Float32};

// A reading no score can make plausible.
constexpr int RuledOut = -1000;
// The most significant digits a float32 called round has: 1013.25 has six, while the shortest
// decimal of a float32 made of two unrelated words mostly needs seven to nine.
constexpr int RoundDigits = 6;

// The shortest decimal that reads back as the same float: in the shorter of fixed and
// scientific notation, or in the one asked.
std::string shortest(float value, std::optional<std::chars_format> format = std::nullopt)
{
    char text[32];
    const std::to_chars_result result =
        format ? std::to_chars(text, text + sizeof text, value, *format)
               : std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

int significantDigits(float value)
{
    const std::string text = shortest(value, std::chars_format::scientific);
    const std::string mantissa = text.substr(0, text.find('e'));
    return static_cast<int>(std::count_if(mantissa.begin(), mantissa.end(),
                                          [](char c) { return c >= '0' && c <= '9'; }));
}

std::uint32_t high(std::uint32_t bits)
{
    return bits >> 16;
}
std::uint32_t low(std::uint32_t bits)
{
    return bits & 0xFFFF;
}

// One rule of plausibility: the points it gives a reading of its type, from the reading's bits
// as put together in its order; 0 where it does not apply.
struct Rule
{
    ValueType type;
    int (*points)(std::uint32_t bits);
};

// The plausibility of each reading, strongest first. The 16-bit readings score nothing unless a
// rule here says so, and a 32-bit reading is taken only where it scores more than the two 16-bit
// readings of its registers together, so every point is evidence for a reading over the plain
// one. The device's own evidence (borders, pairs it reads only whole) is not scored: the tiling
// obeys it outright.
const Rule Rules[] = {
    // NaN and infinity are what a register holds when it holds no float: a sensor's "no value"
    // marker, or two unrelated words.
    {ValueType::Float32,
     [](std::uint32_t bits) { return std::isfinite(floatFromBits(bits)) ? 0 : RuledOut; }},
    // A denormal needs a high word with no exponent, which small integers have: 100 and 200 make
    // 9.2e-39.
    {ValueType::Float32,
     [](std::uint32_t bits) {
         return std::fpclassify(floatFromBits(bits)) == FP_SUBNORMAL ? RuledOut : 0;
     }},
    // Two zero registers are two zeros: a zero float says nothing over them.
    {ValueType::Float32,
     [](std::uint32_t bits) { return floatFromBits(bits) == 0.0f ? RuledOut : 0; }},
    // A measurement as a person sets or a device rounds it has few significant digits (230.5,
    // 50, 0.95, 1013.25), the fewer the likelier: 12 points for one digit down to 2 for six.
    // Graded, because swapping the bytes of a round float mostly leaves a float of six digits
    // (50 as 0x4842 0x0000 read ABCD is 198664); and two points a digit, so that a round float
    // outweighs a small count beside it (1013.25 bytes swapped is 0x7D44 0x0050, the 0x0050
    // a count of 80) and takes a zero register in (0x4248 0x0000 is 50).
    {ValueType::Float32,
     [](std::uint32_t bits) {
         const float value = floatFromBits(bits);
         if (!std::isfinite(value) || value == 0.0f)
             return 0;
         return 2 * std::max(0, RoundDigits + 1 - significantDigits(value));
     }},
    // A typical engineering magnitude: worth one point, no more than a zero register keeps.
    {ValueType::Float32,
     [](std::uint32_t bits) {
         const float size = std::fabs(floatFromBits(bits));
         return size >= 1e-3f && size <= 1e7f ? 1 : 0;
     }},
    // A count beyond 65535 needs its high word: under a high word of 0, a low word of 0x8000 or
    // more read alone looks like half a value, or turns negative as int16.
    {ValueType::UInt32,
     [](std::uint32_t bits) { return high(bits) == 0 && low(bits) >= 0x8000 ? 2 : 0; }},
    // A value below -32768: a high word of 0xFFFF over a low word that alone reads as positive.
    {ValueType::Int32,
     [](std::uint32_t bits) { return high(bits) == 0xFFFF && low(bits) < 0x8000 ? 2 : 0; }},
    // A small negative 32-bit value scores less than its registers read as int16 (-1 and the
    // value, a point each), so it is chosen only where the device reads the pair whole.
    {ValueType::Int32,
     [](std::uint32_t bits) { return high(bits) == 0xFFFF && low(bits) >= 0x8000 ? 1 : 0; }},
    // A small count or setting, 1 to 9999, is what most registers of meters and PLCs hold. No
    // float of a typical magnitude has such a high word, and a round one seldom such a low word,
    // while byte or word swaps make floats of them that look plausible (100 and 200 read DCBA
    // are -131472, of typical magnitude and six digits, three points): two points each.
    {ValueType::UInt16, [](std::uint32_t bits) { return bits >= 1 && bits <= 9999 ? 2 : 0; }},
    // A small signed value, 0xFF00 to 0xFFFF, is -256 to -1 rather than above 65279. Any other
    // register reads as int16 no better than as uint16, and the tie goes to uint16.
    {ValueType::Int16, [](std::uint32_t bits) { return bits >= 0xFF00 ? 1 : 0; }},
    // A zero register stays a 16-bit zero unless a round float takes it in.
    {ValueType::UInt16, [](std::uint32_t bits) { return bits == 0 ? 1 : 0; }},
};

int score(ValueType type, std::uint32_t bits)
{
    int total = 0;
    for (const Rule &rule : Rules) {
        if (rule.type != type)
            continue;
        const int points = rule.points(bits);
        if (points == RuledOut)
            return RuledOut;
        total += points;
    }
    return total;
}

struct Scored
{
    RegisterReading reading;
    int points = 0;
};

// The best reading of these types, the simplest on a tie.
template <std::size_t N>
Scored best(const std::array<ValueType, N> &types, int first, WordOrder order, std::uint32_t bits)
{
    Scored chosen{{first, types.front(), order, bits}, score(types.front(), bits)};
    for (const ValueType type : types) {
        const int points = score(type, bits);
        if (points > chosen.points)
            chosen = {{first, type, order, bits}, points};
    }
    return chosen;
}

// The best tiling of words[0..n), the registers first to first + n - 1 with every word kept.
struct Tiling
{
    std::vector<RegisterReading> readings;
    int points = 0;
};

Tiling tile(int first, const std::vector<int> &words, const std::vector<int> &wholePairs,
            WordOrder order)
{
    const int n = static_cast<int>(words.size());
    const auto startsPair = [&](int i) {
        return std::find(wholePairs.begin(), wholePairs.end(), first + i) != wholePairs.end();
    };
    // From the end: bestFrom[i] scores the best tiling of words i onwards, taking[i] its first
    // reading.
    constexpr int Impossible = -1000000;
    std::vector<int> bestFrom(static_cast<std::size_t>(n + 1), Impossible);
    std::vector<Scored> taking(static_cast<std::size_t>(n));
    bestFrom[static_cast<std::size_t>(n)] = 0;
    for (int i = n - 1; i >= 0; --i) {
        const auto at = static_cast<std::size_t>(i);
        // The second half of a pair read only whole starts nothing.
        if (i > 0 && startsPair(i - 1))
            continue;
        const bool pairForced = startsPair(i) && i + 1 < n;
        if (!pairForced && bestFrom[at + 1] > Impossible) {
            const Scored narrow =
                best(NarrowTypes, first + i, order, static_cast<std::uint32_t>(words[at]));
            bestFrom[at] = bestFrom[at + 1] + narrow.points;
            taking[at] = narrow;
        }
        if (i + 1 < n && bestFrom[at + 2] > Impossible) {
            const Scored wide =
                best(WideTypes, first + i, order, joinWords(words[at], words[at + 1], order));
            // A 32-bit reading only where it says more than its registers alone, or must be one.
            const int points = wide.points + bestFrom[at + 2];
            if (pairForced || points > bestFrom[at]) {
                bestFrom[at] = points;
                taking[at] = wide;
            }
        }
    }
    Tiling tiling;
    tiling.points = bestFrom[0];
    for (int i = 0; i < n;) {
        const RegisterReading &reading = taking[static_cast<std::size_t>(i)].reading;
        tiling.readings.push_back(reading);
        i += isWide(reading.type) ? 2 : 1;
    }
    return tiling;
}

// A block's stretches of kept words, each tiled on its own.
std::vector<std::pair<int, std::vector<int>>> keptStretches(const TableMap &map,
                                                            const AddressRange &block)
{
    std::vector<std::pair<int, std::vector<int>>> stretches;
    bool open = false;
    for (int address = block.first; address <= block.last; ++address) {
        const auto value = map.values.find(address);
        if (value == map.values.end()) {
            open = false;
            continue;
        }
        if (!open)
            stretches.push_back({address, {}});
        stretches.back().second.push_back(value->second);
        open = true;
    }
    return stretches;
}

std::pair<std::vector<BlockReadings>, int> readWith(const TableMap &map, WordOrder order)
{
    std::vector<BlockReadings> blocks;
    int points = 0;
    for (const AddressRange &block : map.readable) {
        BlockReadings readings{block, {}};
        for (const auto &[first, words] : keptStretches(map, block)) {
            Tiling tiling = tile(first, words, map.wholePairs, order);
            points += tiling.points;
            readings.readings.insert(readings.readings.end(), tiling.readings.begin(),
                                     tiling.readings.end());
        }
        blocks.push_back(std::move(readings));
    }
    return {std::move(blocks), points};
}

} // namespace

std::string readingNumber(const RegisterReading &reading)
{
    switch (reading.type) {
    case ValueType::UInt16:
    case ValueType::UInt32:
        return std::to_string(reading.bits);
    case ValueType::Int16:
        return std::to_string(static_cast<std::int16_t>(reading.bits));
    case ValueType::Int32:
        return std::to_string(static_cast<std::int32_t>(reading.bits));
    case ValueType::Float32:
        break;
    }
    return shortest(floatFromBits(reading.bits));
}

TableReadings readTableValues(const TableMap &map, std::optional<WordOrder> given)
{
    TableReadings table;
    if (!holdsRegisters(map.table))
        return table;
    table.orderGiven = given.has_value();
    if (given) {
        table.order = *given;
        table.blocks = readWith(map, *given).first;
        return table;
    }
    int bestPoints = 0;
    for (const WordOrder order : WordOrders) {
        auto [blocks, points] = readWith(map, order);
        if (order == WordOrders.front() || points > bestPoints) {
            table.order = order;
            table.blocks = std::move(blocks);
            bestPoints = points;
        }
    }
    return table;
}
