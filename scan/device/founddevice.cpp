/*
 * Adds an exchange's reply time and pause to a device's; without a seen reply, neither is added.
 */
#include "founddevice.h"

#include <algorithm>

void noteReplyTime(const ExchangeRecord &record, ReplyTimes *times)
{
    if (!record.replyTime)
        return;
    times->times.push_back(*record.replyTime);
    times->longestPause = std::max(times->longestPause, record.longestPause);
}
