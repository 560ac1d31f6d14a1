#pragma once

// How a tty's line discipline hands the characters its UART received to the program reading
// it, by the program's input flags: the presentation a listener decodes (serial/errormarks.h).

#include "uartresample.h"

#include <QByteArray>

#include <vector>

struct TtyInput
{
    // INPCK: characters with a parity or framing error are replaced, by 0 or by a mark.
    bool checkErrors = true;
    // PARMRK: such a character comes as 0xFF 0x00 and the character, and a data 0xFF doubled.
    bool markErrors = false;
};

// What a prober sets (errors read as 0, so a damaged reply fails its CRC) and what a listener
// sets (errors marked, so they can be counted).
constexpr TtyInput ProbeInput{true, false};
constexpr TtyInput ListenInput{true, true};

// The characters as the reader gets them. A character with an error that is not checked comes
// as received and, even with PARMRK, undoubled: that is what Linux's n_tty does. IGNPAR, which
// would drop such characters, is not modelled; Varnel never sets it.
QByteArray presentToReader(const std::vector<ReceivedCharacter> &characters, const TtyInput &input);

// Bytes that arrived intact, as received characters.
std::vector<ReceivedCharacter> receivedIntact(const QByteArray &bytes);
