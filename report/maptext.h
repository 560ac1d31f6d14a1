#pragma once

#include "scan/map/registermap.h"

#include <QString>

#include <vector>

// What every front end says about a register map, in the same words. Addresses are protocol
// addresses, as sent on the wire.

// "coils", "discrete inputs", "holding registers" or "input registers".
QString mapTableName(MapTable table);

// Ranges ascending, apart by commas, a single address alone: "0-9, 17, 100-119"; "none" for no
// range.
QString mapRangesText(const std::vector<AddressRange> &ranges);

// "coils", "discrete", "holding" or "input": the table as a command line names it.
QString mapTableWord(MapTable table);

// Why a map ended before its range did: "not supported", "stopped", "line lost" or "device
// stopped answering"; empty for a map of the whole range.
QString mapEndWords(TableMap::End end);

// One table as a line: "holding registers: 0-9, 100-119", with the addresses that got no answer
// after it: "coils: 0-15 (no answer: 9000-9099)". A table the device does not have: "coils: not
// supported"; a map cut short says how far it came: "holding registers: 0-9; device stopped
// answering after 57", or "input registers: not searched; stopped".
QString tableMapLine(const TableMap &map);
