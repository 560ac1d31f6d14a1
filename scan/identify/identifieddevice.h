#pragma once

#include "identification.h"
#include "scan/device/founddevice.h"
#include "scan/exchange/handover.h"

#include <QMetaType>

// A found device and what it told about itself, asked right after it was found.
struct IdentifiedDevice
{
    FoundDevice device;
    DeviceIdentification identification;
    HandOverMark handOver{};
};

Q_DECLARE_METATYPE(IdentifiedDevice)
