#pragma once

#include "scan/exchange/exchange.h"
#include "scan/identify/identifieddevice.h"
#include "scan/map/mappeddevice.h"
#include "scan/map/registermap.h"

#include <chrono>
#include <functional>

// What follows the find of a device, as a scan's plan asks: its identification, then its map,
// asked at once over the exchange that found it, before anything else is asked of the line or
// connection. The serial scan and the Modbus TCP sweep follow up alike.
struct FollowUpPlan
{
    bool identify = false;
    // No tables: no map.
    MapPlan map;
    // The read the device answered when it was found: asked now and then during the map, it
    // tells a device that stopped answering from addresses that get no answer.
    Pdu aliveCheck;
    std::chrono::milliseconds timeout{1000};
};

struct FollowUpObserver
{
    std::function<void(const IdentifiedDevice &)> identified;
    std::function<void(const MapProgress &)> mapProgressed;
    std::function<void(const MappedDevice &)> mapped;
    // Every exchange, for a trace.
    std::function<void(const ExchangeRecord &)> exchanged;
    // The line or connection was lost, told before what was found is reported; when unset, the
    // caller tells it after followUp returns.
    std::function<void()> lost;
};

enum class FollowUpEnd
{
    // All the plan asks was asked (a map cut short by a stop included).
    Done,
    // The line or connection was lost while the device identified itself: its map was not
    // asked, and nothing was reported for it.
    LostIdentifying,
    // Lost during the map: the map as far as it went was reported.
    LostMapping
};

// The device reported with its identification and its map carries the reply times of every
// answer it gave, those it was found with first.
FollowUpEnd followUp(Exchange &exchange, const FoundDevice &found, int unit,
                     const FollowUpPlan &plan, const FollowUpObserver &observer);

// What is reported of a device that could not be asked, its line or connection lost before: an
// identification whose parts and a map whose tables end as lost, nothing searched.
DeviceIdentification unaskedIdentification();
std::vector<TableMap> unaskedMap(const MapPlan &plan);
