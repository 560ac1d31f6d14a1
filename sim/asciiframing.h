#pragma once

// A simulated device that speaks ASCII is the same device behind a change of framing: the
// request's characters are read into the RTU frame they carry, the device answers that, and its
// answer goes back as characters. So every rule of what a device answers is written once.

#include <QByteArray>

// The RTU frame (address, PDU, CRC) that ASCII characters carry; empty when they are no valid
// ASCII frame.
QByteArray rtuFromAscii(const QByteArray &text);

// The ASCII characters of an RTU frame, whose CRC is dropped; empty for fewer than three bytes.
QByteArray asciiFromRtu(const QByteArray &frame);

// The frame with its LRC made wrong, as a device that computes it badly sends it.
QByteArray withWrongLrc(QByteArray text);
