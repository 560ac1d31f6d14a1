/*
 * Compares, at each speed of a plan, the wire time of the normal reply with the time-out, and
 * words one warning that names the speeds where the reply takes longer. For each speed the slowest
 * combination of data bits, parity and stop bits counts.
 */
#include "timeoutnote.h"

#include "modbus/frame.h"
#include "resultformat.h"

#include <algorithm>
#include <chrono>

QString timeoutShorterThanReplyNote(const ScanPlan &plan)
{
    using std::chrono::microseconds;
    const int replyBytes = NormalReplyLength(plan.readFunction, plan.registerCount);
    const microseconds timeout = std::chrono::milliseconds(plan.responseTimeout);
    std::vector<int> tooShort;
    microseconds longest{0};
    for (const int speed : plan.speeds) {
        // The longest character the plan tries at this speed.
        microseconds reply{0};
        for (const int dataBits : plan.dataBits)
            for (const Parity parity : plan.parities)
                for (const StopBits stopBits : plan.stopBits)
                    reply = std::max(
                        reply, transmissionTime({speed, dataBits, parity, stopBits}, replyBytes));
        // Both sides are in microseconds, so a reply of 100.4 ms exceeds a time-out of 100 ms,
        // while one of exactly 100 ms gives no warning.
        if (reply > timeout) {
            tooShort.push_back(speed);
            longest = std::max(longest, reply);
        }
    }
    if (tooShort.empty())
        return QString();
    // The plan's order of speeds need not be ascending. Sorting puts the slowest in front, the
    // speed the longest reply time is quoted for.
    std::sort(tooShort.begin(), tooShort.end());
    return QStringLiteral("--timeout %1 ms is shorter than the reply to the query takes on the "
                          "wire at %2 baud (%3 ms at %4 baud): a device there is found in time "
                          "only when its reply begins within the time-out")
        .arg(plan.responseTimeout)
        .arg(numberList(tooShort))
        .arg(static_cast<double>(longest.count()) / 1000.0, 0, 'f', 1)
        .arg(tooShort.front());
}
