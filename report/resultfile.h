#pragma once

#include "scan/identify/identifieddevice.h"
#include "scan/map/registermap.h"
#include "scan/map/registervalues.h"

#include <QString>

#include <optional>
#include <vector>

// A device found and what was read of it afterwards, as far as it was read.
struct ReadDevice
{
    FoundDevice device;
    std::optional<DeviceIdentification> identification;
    std::optional<std::vector<TableMap>> tables;
    // Whether the device's reply times are written (varnel-scan's json: "replyMs", last).
    bool replyTimes = false;
};

// The whole csv file varnel-scan writes of these devices, header first: the identification's
// columns when any of them was identified, the map's when any was mapped, empty in the rows of
// a device not read so; a mapped device has a row per table.
QString resultCsvFile(const std::vector<ReadDevice> &devices);

// The JSON array varnel-scan writes of these devices: each object with the identification's and
// the map's members where they were read, registers read in wordOrder when given.
QString resultJsonFile(const std::vector<ReadDevice> &devices,
                       std::optional<WordOrder> wordOrder = std::nullopt);
