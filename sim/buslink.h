#pragma once

#include <QString>

// What came of making a path lead to the simulator's line.
enum class LinkOutcome
{
    Made,
    // The path leads to the line of another running simulator, which keeps it.
    Taken,
    Failed
};

struct BusLink
{
    LinkOutcome outcome = LinkOutcome::Failed;
    // Taken: the other simulator's line and its process id.
    QString otherLine;
    long long otherProcess = 0;
    // Failed: why, in the system's words.
    QString error;
};

// Makes linkPath a symbolic link to ownLine. A link that a simulator left behind when it was
// killed (its line gone, or a pseudo-terminal that no simulator holds since) is replaced; a link
// to a running simulator's line, and anything that is no link, are left alone.
BusLink makeBusLink(const QString &linkPath, const QString &ownLine);

// Removes linkPath if it still leads to ownLine: once another simulator has taken the path over,
// the link is that one's.
void removeBusLink(const QString &linkPath, const QString &ownLine);
