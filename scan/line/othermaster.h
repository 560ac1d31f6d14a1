#pragma once

#include "scan/exchange/exchangerecord.h"

// Whether what came back to a probe holds a Modbus frame that answers nothing the scan asked: a
// request of another master on the line, or a slave's reply to one. A scan on such a line
// collides with that master's polls, and its devices answer it while they are being probed. Only
// bytes judged garbled can hold one; random bytes pass for a frame about once in 3 MiB.
bool heardOtherMaster(const ExchangeRecord &record);
