/*
 * Words one port's progress as a line and keeps a block of such lines redrawn in place on a
 * terminal. progressLine depends only on its arguments. show() and erase() share the count of
 * lines on screen, which tells them how far up the block begins, so other output may be written
 * only after erase().
 */
#include "progressdisplay.h"

#include "report/maptext.h"
#include "report/resultline.h"
#include "report/scanendtext.h"
#include "report/timeformat.h"
#include "terminal.h"

QString progressLine(const QString &port, int portWidth, const PortProgress &progress)
{
    const QString name = port.leftJustified(portWidth);
    // Padded to three digits so the columns stay put: 7 gives "  7%" and 100 gives "100%".
    const QString percent = QStringLiteral("%1%").arg(progress.percent, 3);
    const QString found = QStringLiteral("found %1").arg(progress.found);
    switch (progress.phase) {
    case PortProgress::Phase::Starting:
        return QStringLiteral("%1 %2  starting  time left %3")
            .arg(name, percent, formatDuration(progress.secondsLeft));
    case PortProgress::Phase::Guarding:
        return QStringLiteral("%1 %2  listening before scanning  time left %3")
            .arg(name, percent, formatDuration(progress.secondsLeft));
    case PortProgress::Phase::Scanning:
        if (progress.transport == PortProgress::Transport::ModbusTcp)
            return QStringLiteral("%1 %2  unit %3  time left %4  %5")
                .arg(name, percent, QString::number(progress.address),
                     formatDuration(progress.secondsLeft), found);
        return QStringLiteral("%1 %2  %3,%4,%5,%6 address %7  time left %8  %9")
            .arg(name, percent, QString::number(progress.speed), QString::number(progress.dataBits),
                 parityWord(progress.parity), stopBitsDigit(progress.stopBits),
                 QString::number(progress.address), formatDuration(progress.secondsLeft), found);
    case PortProgress::Phase::Mapping:
        return QStringLiteral("%1 %2  mapping %3: %4 at %5, %6 requests  %7")
            .arg(name, percent, QString::number(progress.mappedAddress),
                 mapTableName(progress.map.table), QString::number(progress.map.address),
                 QString::number(progress.map.requests), found);
    // The wording for an ended scan depends on how it ended and is chosen below the switch.
    case PortProgress::Phase::Ended:
        break;
    }
    // No percentage or count is shown for these ends. The seven spaces replace a space, the four
    // characters of the percentage and two more spaces, so the word lines up with those of other
    // ports.
    if (progress.end == ScanEnd::State::NotOpened || progress.end == ScanEnd::State::HeldBack)
        return QStringLiteral("%1       %2").arg(name, scanEndWord(progress.end));
    return QStringLiteral("%1 %2  %3, %4").arg(name, percent, scanEndWord(progress.end), found);
}

ProgressDisplay::ProgressDisplay(int terminalFd) : fd(terminalFd) {}

void ProgressDisplay::show(const QStringList &lines)
{
    // A line longer than the terminal wraps and would throw the cursor count off.
    const int columns = terminalColumns(fd);
    QByteArray out;
    // The cursor rests on the line below the block, so after 3 lines it goes up 3. The first time
    // nothing is sent, because terminals take a move by 0 as a move by 1.
    if (shownLines > 0)
        out += "\x1b[" + QByteArray::number(shownLines) + 'A';
    for (const QString &line : lines) {
        out += "\r\x1b[2K";
        // At 80 columns a line is cut to 79 characters; a width of 1 or less leaves it whole.
        out += (columns > 1 ? line.left(columns - 1) : line).toLocal8Bit();
        out += '\n';
    }
    // Clears what is left below when the block got shorter.
    out += "\x1b[J";
    shownLines = lines.size();
    writeToTerminal(fd, out);
}

void ProgressDisplay::erase()
{
    if (shownLines == 0)
        return;
    writeToTerminal(fd, "\x1b[" + QByteArray::number(shownLines) + "A\r\x1b[J");
    // Makes a second erase() do nothing and the next show() start at the cursor without moving up.
    shownLines = 0;
}
