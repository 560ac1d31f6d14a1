#pragma once

#include "identification.h"
#include "scan/device/founddevice.h"

#include <QMetaType>

// A found device and what it told about itself, asked right after it was found.
struct IdentifiedDevice
{
    FoundDevice device;
    DeviceIdentification identification;
};

Q_DECLARE_METATYPE(IdentifiedDevice)
