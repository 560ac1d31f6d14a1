#pragma once

#include "registermap.h"
#include "scan/device/founddevice.h"
#include "scan/exchange/handover.h"

#include <QMetaType>

#include <vector>

// A found device and what it holds, table by table in the order asked, mapped right after it was
// found. A table the search never reached (it was stopped, the line was lost or the device
// stopped answering in a table before) says so by its end, with nothing searched.
struct MappedDevice
{
    FoundDevice device;
    std::vector<TableMap> tables;
    HandOverMark handOver{};
};

Q_DECLARE_METATYPE(MappedDevice)
Q_DECLARE_METATYPE(MapProgress)
