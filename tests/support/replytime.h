#pragma once

// A probe's time-out for scans of the real simulator, on its pseudo-terminal or through ser2net,
// that must have every answer within its own probe. An answer at 9600 baud takes 18 ms on an
// idle machine (request and reply on the wire, the device's 5 ms). With both cores kept busy by
// other programs, 1000 probes each took up to 156 ms on the pseudo-terminal and 140 ms through
// ser2net (99 % within 72 and 100 ms); a shorter time-out turns such an answer into a late one,
// noted on stderr and credited to its device only when the next probe is at the same settings.
constexpr int ReplyTimeoutMs = 300;
