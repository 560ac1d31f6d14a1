#pragma once

#include "scan/listen/listenverdict.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What listening to one port found, for the report.
struct PortHeard
{
    QString port;
    // The speeds listened at, for a silent line's report.
    std::vector<int> speeds;
    ListenVerdict verdict;
    // For a listen stopped before its end, the speed it was listening at (0 when it was stopped
    // before its first): the speeds after it were never listened to, so nothing heard is no
    // proof that the line is silent.
    std::optional<int> stoppedAt;
};

// The line's settings as a listener can tell them: "19200 baud, 8 data bits, even parity,
// stop bits 1 or 2". Parity reads "even or no parity" where the line could not tell them apart, and
// "parity unknown" where no pass was clean.
QString parityText(const std::vector<Parity> &parities);

// Bytes heard that name no speed, on whichever line they were heard: "40 bytes without frames
// heard at 9600 baud", "1 byte without frames heard at 9600 and 19200 baud".
QString bytesWithoutFramesText(std::uint64_t bytes, const std::vector<int> &speeds);

// The text report of a port: a summary line such as
// "ttyUSB0: 19200 baud, 8 data bits, even parity, stop bits 1 or 2: master asks 3, 5, 17;
// answered: 3, 5 (17 silent)", then a line of the broadcasts, a line per slave and the counts,
// indented. A line without frames is silent only where it gave no bytes either. A stopped
// listen says where it stopped and which speeds it never listened at. The port name is shown
// escaped (escapedText).
QStringList listenText(const PortHeard &heard);

QString listenCsvHeader();
// One row per request heard for each slave (and one for a slave only heard replying), and per
// broadcast, at address 0 with its replies and exceptions empty; each with the line's settings
// and counts; one row with the port alone for a silent line. The last field, stopped, is true
// for a listen stopped before its end, false otherwise.
QStringList listenCsvRows(const PortHeard &heard);

// One JSON array, an object per port; one stopped before its end has "stopped": true.
QString listenJson(const std::vector<PortHeard> &ports);
