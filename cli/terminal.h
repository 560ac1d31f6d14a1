#pragma once

#include <QByteArray>

// The terminal progress is drawn on, by file descriptor.

// The descriptor is a terminal that takes the cursor movements of the progress display.
bool prepareTerminal(int fd);

// Its width in columns, or 0 when unknown.
int terminalColumns(int fd);

// Writes all the bytes; a terminal that went away takes no progress, and the scan goes on.
void writeToTerminal(int fd, const QByteArray &bytes);
