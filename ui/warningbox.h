#pragma once

#include <QString>

class QWidget;

// The window's warning box: its title, the text, one "OK" button that is the default, as the
// static call would make it; and beneath the text, when there is one, the system's reason.
void showWarning(QWidget *parent, const QString &text, const QString &reason = QString());
