#pragma once

#include "scan/exchange/exchange.h"

#include <QString>

#include <map>
#include <vector>

// What a unit of a Modbus TCP server came to.
enum class UnitState
{
    // A normal reply, or an exception of a device's own: a device is there.
    Device,
    // Exception 0x0B: the gateway asked the unit on its line and nothing answered.
    Empty,
    // Exception 0x0A, twice: the gateway has no path to the unit (misconfigured or overloaded),
    // so nobody knows whether a device is there.
    NoPath,
    Silent,
    // Answers that fit no request: a wrong transaction or unit id, a wrong length, an exception
    // code no device or gateway sends.
    Garbled
};

// The state an answered exchange puts its unit in: a reply or exception 01 to 08 is a device
// (01 to 06 answer the request, 07 and 08 only a device sends); 0A and 0B are the gateway's;
// any other code is garbled. NoAnswer is Silent, and a reply that fits nothing is Garbled.
UnitState unitState(const ExchangeReply &reply);

// Every unit a sweep asked, with what it came to.
struct UnitTally
{
    std::map<int, UnitState> units;
    // Each device's reply, for telling whether they all answered alike.
    std::map<int, Pdu> replies;
    // Units whose answer came only after their time-out, during a later request.
    int lateAnswers = 0;

    // Records a unit's answer, or a later one in place of its silence.
    void note(int unit, const ExchangeReply &reply);
    // The units in this state, in ascending order.
    std::vector<int> unitsIn(UnitState state) const;
    // Every unit of a sweep of eight or more answered with the same reply (answeredAlike): the
    // units outside the sweep's range are worth asking.
    bool unitsAnsweredAlike() const;
    // They answered alike too: a server that ignores the unit id, one device that would
    // otherwise be listed once per unit.
    bool serverIgnoresUnitId() const { return unitsAnsweredAlike() && outsideAnsweredAlike; }

    // Set by the sweep once it asked the units outside its range.
    bool outsideAnsweredAlike = false;
};

// Ascending unit ids with their runs drawn together: "1-5, 9, 17-18".
QString unitList(const std::vector<int> &units);
