#pragma once

#include "scan/map/mapestimate.h"
#include "scan/map/mappeddevice.h"
#include "scan/map/registervalues.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What varnel-scan --map writes about each device found in csv and json, and before it maps one;
// the text lines are every front end's (maptext.h).

// The csv columns that follow the others: table,readable,noanswer,largestblock,ended.
QString mapCsvColumns();
// A row per table: the device's own columns (its six, and its identification's), then the
// table's word (coils, discrete, holding, input), its readable ranges and those that got no
// answer apart by spaces ("0-9 100-119"), the device's largest block where it showed one, and
// why the map ended early, empty when it did not.
QStringList mapCsvRows(const QString &deviceColumns, const std::vector<TableMap> &tables);

// A device's map on its own, as varnel-scan --map --format csv writes it without --identify: the
// header (csvHeader() and mapCsvColumns()), then mapCsvRows(), each line ending in a line break.
QString mapCsv(const FoundDevice &device, const std::vector<TableMap> &tables);

// The member a device's JSON object gains: "map": {"holding": {"readable": [{"first": 0,
// "last": 9, "values": [...], "decoded": [{"first": 0, "type": "float32", "order": "ABCD",
// "value": 230.5}, ...]}], "noAnswer": [...], "largestRead": 10, "blockLimit": null,
// "requests": 4, "searched": {"first": 0, "last": 99}, "ended": null, "wordOrder": "ABCD",
// "wordOrderGiven": false}, ...}. The tables of registers are read as numbers (registervalues.h)
// in wordOrder when given, and have their readings ("decoded") and word order; those of bits
// have neither.
QString mapJsonMember(const std::vector<TableMap> &tables,
                      std::optional<WordOrder> wordOrder = std::nullopt);

// "ttyUSB0: mapping 17 (9600,8,none,1): holding registers, coils 0-9999: at most 46666 requests,
// 00:12:03 on the wire at 9600 baud, and the time-out of each that gets no answer".
QString mapEstimateNote(const FoundDevice &device, const MapPlan &plan,
                        const MapEstimate &estimate);
