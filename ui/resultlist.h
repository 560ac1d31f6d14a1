#pragma once

#include <QByteArray>
#include <QString>

class QListWidget;
class QListWidgetItem;
struct FoundDevice;

// What a line of the result list keeps beside its text, each in a role of its own.
enum ResultRole
{
    // The device the line stands for, so nothing is read back from its text.
    DeviceRole = Qt::UserRole + 1,
    // The request the device answered in the scan, as a PDU.
    ProbeRole,
    // Set on a line that is a note about a scan, not a found device.
    NoteRole,
    // What Identify Device… and Map Registers… read of the device, once they did.
    IdentificationRole,
    MapRole
};

// Appends the result line of a device found by a scan or a sweep, keeping the device and the
// request it answered.
void appendResult(QListWidget *list, const FoundDevice &device, const QByteArray &probe);

// The last line of the device found at these settings and address takes its framing: a device
// that answered in ASCII is marked so (see resultLine).
void markFraming(QListWidget *list, const FoundDevice &device);

// Appends a note that is visibly no result: greyed, in italics, never selected.
void appendNote(QListWidget *list, const QString &text);

// The result lines in the list's order, whatever order they were picked in, each ending in a
// line feed so that they paste as whole lines. Notes are no results and are left out.
QString resultText(const QListWidget *list, bool selectedOnly);
