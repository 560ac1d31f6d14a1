#include "mapestimate.h"

#include "modbus/frame.h"
#include "scan/exchange/rtuexchange.h"

#include <algorithm>

namespace {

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
        // Each value once, as a normal answer brings it beyond an exception's bytes.
        const long long values = readDataBytes(readFunction(table), static_cast<int>(addresses));
        bytes += requests * static_cast<long long>(RequestSize + ExceptionReplySize +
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
