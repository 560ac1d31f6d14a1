#pragma once

#include "registermap.h"

#include <QString>

#include <vector>

// What every front end says about a register map, in the same words. Addresses are protocol
// addresses, as sent on the wire.

// "coils", "discrete inputs", "holding registers" or "input registers".
QString mapTableName(MapTable table);

// Ranges ascending, apart by commas, a single address alone: "0-9, 17, 100-119"; "none" for no
// range.
QString mapRangesText(const std::vector<AddressRange> &ranges);

// One table as a line: "holding registers: 0-9, 100-119", with the addresses that got no answer
// after it: "coils: 0-15 (no answer: 9000-9099)".
QString tableMapLine(const TableMap &map);
