#pragma once

#include "scan/map/registermap.h"
#include "scan/map/registervalues.h"

#include <QString>
#include <QStringList>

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

// One reading: "100-101 float32 CDAB 230.5", a 16-bit one without an order: "104 int16 -5".
QString readingText(const RegisterReading &reading);

// The readings of a table, a line per readable block, each indented by two spaces and its readings
// apart by three: "  100-101 float32 CDAB 230.5   102-103 float32 CDAB 50   104 int16 -5".
QStringList readingLines(const TableReadings &readings);
