#pragma once

#include "founddevice.h"
#include "identification.h"
#include "scan/handover.h"

#include <QMetaType>

// A found device and what it told about itself, asked right after it was found.
struct IdentifiedDevice
{
    FoundDevice device;
    DeviceIdentification identification;
    HandOverMark handOver{};
};

Q_DECLARE_METATYPE(IdentifiedDevice)
