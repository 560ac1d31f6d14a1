#include "listenverdict.h"

#include <algorithm>

int BestSpeed(const std::vector<ListenPass> &passes)
{
    int best = 0;
    std::uint64_t most = 0;
    for (const ListenPass &pass : passes) {
        if (!pass.parityChecked && heardFrames(pass.traffic) && pass.traffic.counts.frames > most) {
            most = pass.traffic.counts.frames;
            best = pass.line.speed;
        }
    }
    return best;
}

int DataBitsHeard(const std::vector<ListenPass> &passes, int speed)
{
    for (const ListenPass &pass : passes) {
        if (!pass.parityChecked && pass.line.speed == speed)
            return pass.traffic.framing == Framing::Ascii && pass.traffic.eighthBitSet ? 7 : 8;
    }
    return 8;
}

ListenVerdict JudgeListening(const std::vector<ListenPass> &passes)
{
    ListenVerdict verdict;
    verdict.speed = BestSpeed(passes);
    if (verdict.speed == 0) {
        for (const ListenPass &pass : passes) {
            if (!heardBytes(pass.traffic))
                continue;
            verdict.strayBytes += bytesWithoutFrames(pass.traffic);
            verdict.strayBytesAt.push_back(pass.line.speed);
        }
        return verdict;
    }
    verdict.silent = false;
    verdict.dataBits = DataBitsHeard(passes, verdict.speed);

    for (const ListenPass &pass : passes) {
        if (pass.parityChecked || !heardFrames(pass.traffic))
            continue;
        if (pass.line.speed == verdict.speed)
            verdict.traffic = pass.traffic;
        else
            verdict.otherSpeeds.emplace_back(pass.line.speed, pass.traffic.counts.frames);
    }
    std::stable_sort(verdict.otherSpeeds.begin(), verdict.otherSpeeds.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });

    // A wrong parity leaves flagged bytes behind, and at best a few frames that happened to
    // pass; the right one gives frames and no flag. Every clean pass is named (a line that
    // cannot tell two parities apart gives two), in the order tried; what was heard is taken
    // from the one with the most frames.
    std::uint64_t most = 0;
    for (const ListenPass &pass : passes) {
        if (!pass.parityChecked || pass.line.speed != verdict.speed ||
            pass.errorsAfterFirstFrame > 0 || !heardFrames(pass.traffic))
            continue;
        verdict.parities.push_back(pass.line.parity);
        if (pass.traffic.counts.frames > most) {
            most = pass.traffic.counts.frames;
            verdict.traffic = pass.traffic;
        }
    }
    return verdict;
}
