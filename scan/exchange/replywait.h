#pragma once

// How an exchange waits for what comes back.
enum class ReplyWait
{
    // Until the answer is in: identification and the map ask a known unit, and are as quick as
    // the unit. The time-out is the wait for the reply's first byte; a reply that began is read
    // to its end (see Exchange). A request goes out only after the line has been silent for a
    // frame gap (3.5 characters, at least 1.75 ms), so a device sees where one frame ends and the
    // next begins. What comes back is judged as it arrives: the line's echo of the request is
    // passed over, and so is a complete frame that does not fit the request (a slow device's
    // reply to an earlier request, come late), never taken for this one; when only such a
    // frame came, the request is sent again.
    UntilAnswer,
    // The window's probe: both directions purged, the request sent, the whole time-out waited
    // however early an answer comes (a stop ends the wait, and what came so far is judged all the
    // same), then what is waiting is judged at once (JudgeWaitingBytes). The scan's duration,
    // and its estimate, rest on it. For reads of functions 1 to 4, whose length rule the judgement
    // uses; the request before on this exchange, unanswered then, may be answered now.
    WholeTimeout,
    // varnel-scan's probe with --whole-wait: the whole time-out too, but a reply that began
    // within it is read to its end, what the previous probe's answer left on the line is counted
    // before it is thrown away, and the bytes are judged by judgeProbeBytes: an exact answer
    // among stray bytes is taken, and a late answer is credited to whichever earlier probe at
    // these settings and in this framing it fits. The same in RTU and ASCII (ScanProbe).
    WholeTimeoutReadingOn,
    // varnel-scan's own probe: as WholeTimeoutReadingOn, but the wait ends at the answer, once
    // nothing more has come for RTU's frame gap (in ASCII too) or the line's delivery latency,
    // whichever is longer, so that bytes right behind the answer (a stray byte, a second device's
    // reply) are still seen. A device that answers later than that is seen only by the whole wait.
    UntilAnswered
};

// varnel-scan's own probe, either way it waits: ScanProbe's, the same in every framing.
constexpr bool scanProgramProbe(ReplyWait wait)
{
    return wait == ReplyWait::WholeTimeoutReadingOn || wait == ReplyWait::UntilAnswered;
}
