#include "exchange.h"

void traceReply(const ExchangeReply &reply,
                const std::function<void(const ExchangeRecord &)> &trace)
{
    if (!trace)
        return;
    for (const ExchangeRecord &before : reply.askedBefore)
        trace(before);
    trace(reply.record);
}
