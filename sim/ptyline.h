#pragma once

#include "serial/linesettings.h"
#include "ttyinput.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The simulator's end of a pseudo-terminal: the master, plus a descriptor of its own on the other
// side. Without that one, every time the master's peer closes the line between two scans the
// master would see a hang-up.
//
// What is written is written as the other side's input flags would present it: a
// pseudo-terminal cannot carry a parity or framing error, so the marks of one are written as
// bytes, and that side's line discipline hands them on as they are (EXTPROC).
class PtyLine
{
public:
    PtyLine() = default;
    PtyLine(const PtyLine &) = delete;
    PtyLine &operator=(const PtyLine &) = delete;
    ~PtyLine();

    // On failure gives false and says why in *error.
    bool open(QString *error);
    // Both descriptors go; a peer's next write then fails with EIO.
    void close();
    // Only the master stays, which then shows a hang-up whenever no program has the other side
    // open: for a line whose bytes must reach nobody while nobody is there, since the kernel
    // keeps what is written for the next program that opens it.
    void releasePeer();

    // The speed, stop bits and parity the other side is set to, as far as a pseudo-terminal
    // keeps them: 8 data bits, and odd parity or none.
    LineSettings peerSettings() const;
    // Bytes that arrive intact, and characters as a UART received them.
    void put(const QByteArray &bytes);
    void deliver(const std::vector<ReceivedCharacter> &characters);

    int masterFd() const { return master; }
    // What a master program opens, for example /dev/pts/5.
    QString peerPath() const { return path; }

private:
    TtyInput peerInput();
    // What the other side has no room for is lost, as on a real line.
    void write(const QByteArray &bytes);

    int master = -1;
    int peer = -1;
    QString path;
};
