/*
 * Tells one device that ignores addresses from several that merely answer alike. answeredAlike
 * compares the replies within the range asked; addressesOutside then names further addresses to
 * ask, and confirmedAlike compares their replies with the range's.
 */
#include "answeredalike.h"

#include <algorithm>

namespace {

constexpr int ConfirmingAddresses = 3;
// An RTU address and a Modbus TCP unit id are one byte.
constexpr int HighestAddress = 255;

} // namespace

bool answeredAlike(const std::map<int, Pdu> &replies, int asked)
{
    // This also keeps begin() below off an empty map, since the map must hold as many entries as
    // were asked, at least eight.
    if (asked < AlikeAnswersForOneDevice || static_cast<int>(replies.size()) != asked)
        return false;
    const Pdu &first = replies.begin()->second;
    return std::all_of(replies.begin(), replies.end(),
                       [&first](const auto &entry) { return entry.second == first; });
}

std::vector<int> addressesOutside(const std::vector<int> &asked)
{
    std::vector<int> outside;
    if (asked.empty())
        return outside;
    const auto [lowest, highest] = std::minmax_element(asked.begin(), asked.end());
    for (int address = *highest + 1;
         address <= HighestAddress && static_cast<int>(outside.size()) < ConfirmingAddresses;
         ++address)
        outside.push_back(address);
    // Fills only the places left over from above: for 10 to 254 the list is 255, then 9 and 8.
    for (int address = *lowest - 1;
         address >= 1 && static_cast<int>(outside.size()) < ConfirmingAddresses; --address)
        outside.push_back(address);
    return outside;
}

bool confirmedAlike(const Pdu &reply, const std::vector<Pdu> &confirmations)
{
    return std::all_of(confirmations.begin(), confirmations.end(),
                       [&reply](const Pdu &confirmation) { return confirmation == reply; });
}
