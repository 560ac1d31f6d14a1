#pragma once

// How an exchange waits for what comes back.
enum class ReplyWait
{
    // Until the answer is in, at the latest the time-out: identification and the map ask a
    // known unit, and are as quick as the unit. A request goes out only after the line has been
    // silent for a frame gap (3.5 characters, at least 1.75 ms), so a device sees where one
    // frame ends and the next begins. What comes back is judged as it arrives: the line's echo
    // of the request is passed over, and so is a complete frame that answers an earlier request
    // (a slow device's late reply), never taken for this one.
    UntilAnswer,
    // The scan's probe: both directions purged, the request sent, the whole time-out waited
    // however early an answer comes (a stop ends the wait, and what came so far is judged all the
    // same), then what is waiting is judged at once (JudgeWaitingBytes). The scan's duration,
    // and its estimate, rest on it. For reads of functions 1 to 4, whose length rule the judgement
    // uses; the request before on this exchange, unanswered then, may be answered now.
    WholeTimeout
};
