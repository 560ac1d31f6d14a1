#pragma once

#include "scan/identify/identification.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// What every front end says about an identification, in the same words.

// The name the Modbus application protocol gives an object, "VendorName"; "Object 0x80" for a
// reserved or private one.
QString deviceIdObjectName(int id);

// Bytes as text a reader can trust: runs of printable characters in double quotes (a quote or
// backslash among them escaped with a backslash), every other byte in hex, all apart by spaces,
// for example "ACME" 00 00. Nothing is dropped or guessed; no bytes read "".
QString quotedBytes(const std::vector<std::uint8_t> &bytes);

// The text itself when every byte is printable, else as quotedBytes() gives it.
QString plainBytes(const std::vector<std::uint8_t> &bytes);

// Every byte in hex, then the runs of two or more printable characters among them in quotes:
// 0a 01 41 43 4d 45 ff ("ACME"). The server id's own layout is the device's, so nothing is
// split off.
QString serverIdText(const std::vector<std::uint8_t> &payload);

// What is wrong with a reply, as words after "malformed reply": "fewer objects than its count".
QString replyFaultWords(ReplyFault fault);

// How a part ended: "not supported" (exception 01), "no answer within the time-out" (silent from
// the first request on), "exception 02", "no answer", "garbled reply",
// "malformed reply (...)", "lost", "stopped"; empty for a part read to its end.
QString partEndWords(const PartEnd &end);

// Two lines, indented to go under the device's result line:
//   identification: VendorName "Acme Meters", ProductCode "PM-3"; stopped: no answer
//   server id: 0a 01 41 43 4d 45 ff ("ACME")
// with "not supported" where the device says so, "no answer within the time-out" where it stays
// silent.
QStringList identificationLines(const DeviceIdentification &identification);
