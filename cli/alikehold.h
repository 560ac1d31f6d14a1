#pragma once

#include "scan/device/founddevice.h"
#include "scan/identify/identifieddevice.h"
#include "scan/map/mappeddevice.h"

#include <optional>
#include <vector>

// A device found, with what followed its find.
struct HeldFind
{
    FoundDevice device;
    std::optional<IdentifiedDevice> identified;
    std::optional<MappedDevice> mapped;
};

// Holds back the devices found at one setting while every address asked at it has answered, so
// that a device that ignores the address can be listed once in place of once per address. The
// first address that does not answer lets them go at once: on a bus of real devices the lines
// wait only as long as the addresses from the first answer on all answer. Each call gives what
// goes out now, in order.
class AlikeHold
{
public:
    // A plan of fewer addresses than answeredAlike needs holds nothing back.
    explicit AlikeHold(bool holding);

    std::vector<HeldFind> found(const FoundDevice &device);
    // A follow-up of a device held waits with it (true); any other goes out at once.
    bool holdIdentified(const IdentifiedDevice &device);
    bool holdMapped(const MappedDevice &device);
    // The probe of this address at these settings is over.
    std::vector<HeldFind> asked(const LineSettings &settings, int address);
    // The devices held were one, which ignores the address: it goes out once, with what followed
    // the find of the first address.
    std::vector<HeldFind> everyAddress(const FoundDevice &device);
    // The scan has ended.
    std::vector<HeldFind> release();

private:
    // A find of other settings than those held lets the held go.
    std::vector<HeldFind> moveTo(const LineSettings &settings);
    HeldFind *heldAt(const FoundDevice &device);

    bool holding;
    LineSettings settings;
    bool settingsKnown = false;
    // An address at the settings did not answer: nothing more is held at them.
    bool broken = false;
    std::vector<HeldFind> held;
};
