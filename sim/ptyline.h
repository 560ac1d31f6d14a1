#pragma once

#include <QString>

// The simulator's end of a pseudo-terminal: the master, plus a descriptor of its own on the other
// side. Without that one, every time the master's peer closes the line between two scans the
// master would see a hang-up.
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

    int masterFd() const { return master; }
    // What a master program opens, for example /dev/pts/5.
    QString peerPath() const { return path; }

private:
    int master = -1;
    int peer = -1;
    QString path;
};
