#pragma once

#include <QString>

// Text the program repeats (a port or file name from the command line, a device's words) as a
// terminal may safely show it: every character that is not printable as an escape, \x1b for
// ESC, \u200e for a direction mark, so that an escape sequence in a name is seen, not obeyed,
// and a newline in one cannot forge a line. Backslashes stay as they are: Windows names
// (\\.\COM10) hold them.
QString escapedText(const QString &text);

// Text of several lines, each escaped as above, the line feeds between them kept: a message with
// its remedy on a line of its own.
QString escapedLines(const QString &text);
