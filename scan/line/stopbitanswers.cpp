/*
 * Looks for a reply's counterpart among those noted earlier, then stores the reply, so a pair
 * comes to light when its second half is noted.
 */
#include "stopbitanswers.h"

#include <algorithm>

std::optional<StopBitTwin> StopBitAnswers::note(const LineSettings &settings, int address,
                                                const Pdu &reply)
{
    const auto twin = std::find_if(answers.begin(), answers.end(), [&](const Answer &earlier) {
        return earlier.address == address && earlier.reply == reply &&
               earlier.settings.speed == settings.speed &&
               earlier.settings.dataBits == settings.dataBits &&
               earlier.settings.parity == settings.parity &&
               earlier.settings.stopBits != settings.stopBits;
    });
    std::optional<StopBitTwin> found;
    if (twin != answers.end()) {
        // Either setting may have come first, so the pair is put in order here.
        const bool earlierHasOne = twin->settings.stopBits == StopBits::One;
        found = StopBitTwin{address, earlierHasOne ? twin->settings : settings,
                            earlierHasOne ? settings : twin->settings};
    }
    // Stored last, because growing the vector may invalidate the iterator read above.
    answers.push_back({settings, address, reply});
    return found;
}
