#pragma once

#include "scan/identify/identifieddevice.h"
#include "scan/identify/identifythread.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Asks one found device what it is, on a worker thread of its own, and shows what it told: its
// objects in a table and its server id's bytes, or plainly why not (a busy or lost port, a
// device that does not answer). Stop and closing end the identification at once; the dialog
// goes away once its worker has.
class IdentifyDialog : public QDialog
{
    Q_OBJECT

public:
    IdentifyDialog(const IdentifyTarget &target, QWidget *parent = nullptr);

    void done(int result) override;

signals:
    // The device answered on its line: what it told, "not supported" included.
    void deviceIdentified(const IdentifiedDevice &device);

private:
    void showResult(const LineIdentification &result);
    void copyResult();
    // What the device's objects and server id came to, in the window's words.
    QString outcomeText(const LineIdentification &result) const;
    QString serverIdText(const DeviceIdentification &identification) const;

    FoundDevice device;
    IdentifyThread *worker;
    QLabel *status;
    QTableWidget *objects;
    QLineEdit *serverId;
    QPushButton *copyButton;
    QPushButton *stopButton;
    // What Copy puts on the clipboard, once there is a result.
    QString resultText;
};
