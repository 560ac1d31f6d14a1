#include "mapestimate.h"

#include "scan/exchange/rtuexchange.h"

#include <algorithm>

namespace {

constexpr int ReadRequestBytes = 8;
// An exception: address, function, code, CRC.
constexpr int ExceptionBytes = 5;
// A read answered normally is about addresses the search has not judged yet, except that a
// border's check reads the two values beside it again: at most four registers, eight bytes.
constexpr int RereadBytes = 8;

} // namespace

MapEstimate mostMapCost(const MapPlan &plan, const LineSettings &line, int aliveReplyBytes)
{
    const AddressRange &range = plan.range;
    const long long addresses = std::max(0, range.last - range.first + 1);
    const int requests = mostMapRequests(range);
    long long bytes = 0;
    for (const MapTable table : plan.tables) {
        const bool bits = readFunction(table) <= ReadDiscreteInputs;
        // Each value once, as a normal answer brings it beyond an exception's bytes.
        const long long values = bits ? (addresses + 7) / 8 : 2 * addresses;
        bytes += requests * static_cast<long long>(ReadRequestBytes + ExceptionBytes +
                                                   std::max(RereadBytes, aliveReplyBytes)) +
                 values;
    }
    const long long requestCount = requests * static_cast<long long>(plan.tables.size());
    const auto gaps = std::chrono::duration_cast<std::chrono::microseconds>(rtuFrameGap(line)) *
                      (2 * requestCount);
    const auto wire = transmissionTime(line, static_cast<int>(bytes));
    MapEstimate estimate;
    estimate.requests = static_cast<int>(requestCount);
    estimate.onTheWire = std::chrono::ceil<std::chrono::milliseconds>(wire + gaps);
    return estimate;
}
