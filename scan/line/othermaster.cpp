/*
 * Runs a garbled reply through a fresh FrameFinder and tells whether any frame came out.
 */
#include "othermaster.h"

#include "modbus/framefinder.h"

#include <vector>

bool heardOtherMaster(const ExchangeRecord &record)
{
    if (record.verdict != ExchangeRecord::Verdict::Garbled || record.reply.isEmpty())
        return false;
    FrameFinder finder;
    std::vector<HeardFrame> frames;
    finder.feed(reinterpret_cast<const std::uint8_t *>(record.reply.constData()), nullptr,
                static_cast<std::size_t>(record.reply.size()), frames);
    // finish() is given the list too, so it is judged only afterwards.
    finder.finish(frames);
    return !frames.empty();
}
