#include "alikehold.h"

#include <algorithm>
#include <utility>

namespace {

LineSettings settingsOf(const FoundDevice &device)
{
    return {device.speed, device.dataBits, device.parity, device.stopBits};
}

} // namespace

AlikeHold::AlikeHold(bool holdingWanted) : holding(holdingWanted) {}

std::vector<HeldFind> AlikeHold::moveTo(const LineSettings &next)
{
    if (settingsKnown && settings == next)
        return {};
    settings = next;
    settingsKnown = true;
    broken = false;
    return std::exchange(held, {});
}

HeldFind *AlikeHold::heldAt(const FoundDevice &device)
{
    const auto found = std::find_if(held.begin(), held.end(), [&device](const HeldFind &find) {
        return find.device.address == device.address &&
               settingsOf(find.device) == settingsOf(device);
    });
    return found == held.end() ? nullptr : &*found;
}

std::vector<HeldFind> AlikeHold::found(const FoundDevice &device)
{
    std::vector<HeldFind> out = moveTo(settingsOf(device));
    if (holding && !broken)
        held.push_back({device, std::nullopt, std::nullopt});
    else
        out.push_back({device, std::nullopt, std::nullopt});
    return out;
}

bool AlikeHold::holdIdentified(const IdentifiedDevice &device)
{
    HeldFind *find = heldAt(device.device);
    if (find)
        find->identified = device;
    return find != nullptr;
}

bool AlikeHold::holdMapped(const MappedDevice &device)
{
    HeldFind *find = heldAt(device.device);
    if (find)
        find->mapped = device;
    return find != nullptr;
}

std::vector<HeldFind> AlikeHold::asked(const LineSettings &at, int address)
{
    std::vector<HeldFind> out = moveTo(at);
    const bool answered = std::any_of(held.begin(), held.end(), [address](const HeldFind &find) {
        return find.device.address == address;
    });
    if (answered)
        return out;
    broken = true;
    out.insert(out.end(), held.begin(), held.end());
    held.clear();
    return out;
}

std::vector<HeldFind> AlikeHold::everyAddress(const FoundDevice &device)
{
    std::vector<HeldFind> out = moveTo(settingsOf(device));
    if (held.empty())
        return out;
    HeldFind one = held.front();
    held.clear();
    one.device = device;
    if (one.identified)
        one.identified->device = device;
    if (one.mapped)
        one.mapped->device = device;
    out.push_back(one);
    return out;
}

std::vector<HeldFind> AlikeHold::release()
{
    return std::exchange(held, {});
}
