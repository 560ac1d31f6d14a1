#pragma once

#include "exchange.h"
#include "exchangerecord.h"
#include "modbus/frame.h"

#include <cstdint>
#include <vector>

// What the bytes that came back after a probe say, in a trace's words, in any framing: an
// answer first, then bytes that answer nothing, then the answer to the request before, then the
// line's echo.
ExchangeRecord::Verdict probeVerdict(const WaitingBytesJudgement &judgement);

// The reply, in any framing, as the answer whose PDU this is: normal, or its exception.
void takeAnswerPdu(const std::uint8_t *pdu, int size, ExchangeReply *reply);

// An exchange's time-out passed with no answer among what came: only the line's echo of the
// request, nothing, or bytes that answer nothing asked.
void judgeUnanswered(const std::vector<std::uint8_t> &request, const std::uint8_t *received,
                     int size, ExchangeReply *reply);
