#pragma once

#include "serial/linedirection.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QSpinBox;

// How the window's lines switch an RS-485 transmitter, as varnel-scan's --rs485 options set it:
// left to the adapter, the kernel's RS-485 mode, or RTS switched around each request, with RTS's
// level while sending and the delays before and after. The kernel's mode, the polarity and the
// delays only where the system has them (Linux).
class LineSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LineSettingsDialog(const LineDirection &direction, QWidget *parent = nullptr);

    // As the dialog's choices make it.
    LineDirection direction() const;

private:
    // The polarity and the delays apply to a mode of the line's own only.
    void showChoicesForMode();

    QComboBox *mode;
    QComboBox *polarity;
    QSpinBox *delayBefore;
    QSpinBox *delayAfter;
    // The polarity's and the delays' rows, where the system has them.
    QList<QWidget *> ownSettings;
};
