#pragma once

#include <QString>

// What came of making a path lead to the simulator's line.
enum class LinkOutcome
{
    Made,
    // The path leads to the line of another running simulator, which keeps it.
    Taken,
    // The path is a link to something that never was a simulator's line: a file, a directory,
    // a path that is no pseudo-terminal's.
    NotALine,
    Failed
};

struct BusLink
{
    LinkOutcome outcome = LinkOutcome::Failed;
    // Taken and NotALine: where the path leads (the other simulator's line, or the link's
    // target as written); Taken: the other simulator's process id.
    QString leadsTo;
    long long otherProcess = 0;
    // Failed: why, in the system's words.
    QString error;
};

// Makes linkPath a symbolic link to ownLine. A link that a simulator left behind when it was
// killed (its line gone, or a pseudo-terminal that no simulator holds since) is replaced; a link
// to a running simulator's line, a link to anything that is no pseudo-terminal, and anything
// that is no link, are left alone.
BusLink makeBusLink(const QString &linkPath, const QString &ownLine);

// Removes linkPath if it still leads to ownLine: once another simulator has taken the path over,
// the link is that one's.
void removeBusLink(const QString &linkPath, const QString &ownLine);
