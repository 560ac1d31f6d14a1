#pragma once

#include <QString>

class QWidget;

// Writes text to path, aside first and put in place whole, so a write that fails leaves an older
// file as it was. A failure is told in a box titled title, naming the file and the system's
// reason; false then.
bool saveTextFile(QWidget *parent, const QString &title, const QString &path, const QString &text);
