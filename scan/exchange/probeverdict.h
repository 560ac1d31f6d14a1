#pragma once

#include "exchangerecord.h"
#include "modbus/frame.h"

// What the bytes that came back after a probe say, in a trace's words, in any framing: an
// answer first, then bytes that answer nothing, then the answer to the request before, then the
// line's echo.
ExchangeRecord::Verdict probeVerdict(const WaitingBytesJudgement &judgement);
