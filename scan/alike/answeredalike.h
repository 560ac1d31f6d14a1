#pragma once

#include "modbus/pdu.h"

#include <map>
#include <vector>

// A device that ignores the address (a converter or gateway that answers for its line, a
// misconfigured slave, a serial server with a loopback behind it) answers every address asked,
// and would be listed once per address. Devices of one make and setup at neighbouring addresses
// answer alike too, so answering alike alone proves nothing: the addresses outside the range
// asked, which no plan put a device at, must answer as well.

// The fewest addresses that, all answering alike, are worth asking outside the range. With fewer,
// devices answering alike are too likely to be real ones.
constexpr int AlikeAnswersForOneDevice = 8;

// Every address asked (asked of them) answered, eight or more, with one reply: replies holds
// each answering address's reply PDU (an exception's included), the address and the CRC or MBAP
// header already left out.
bool answeredAlike(const std::map<int, Pdu> &replies, int asked);

// Up to three addresses outside the range from the lowest to the highest asked, to confirm that
// every address answers: above it as far as the address byte goes (248 to 250 for 1 to 247),
// below it for the rest, never 0, the broadcast address. Empty when the range leaves none.
std::vector<int> addressesOutside(const std::vector<int> &asked);

// The addresses outside all answered with the reply the range gave: confirmations holds each
// one's reply PDU, empty for an address that did not answer. With none to ask, the range was
// every address there is, and each of them answered alike.
bool confirmedAlike(const Pdu &reply, const std::vector<Pdu> &confirmations);
