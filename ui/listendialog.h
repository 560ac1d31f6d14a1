#pragma once

#include "report/listenformat.h"
#include "scan/listen/listenthread.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

// Listens to a line another master drives, on a worker thread of its own, and sends nothing:
// the user picks how long to listen at each speed and which speeds; the report, in the words of
// varnel-scan --listen, grows after every pass. Stop and closing end the listening at once,
// keeping what was heard; the report can be copied and saved as text, csv or json.
class ListenDialog : public QDialog
{
    Q_OBJECT

public:
    // direction: how the line's transmitter is switched; with RTS, held off the whole time.
    ListenDialog(const QString &portName, const LineDirection &direction,
                 QWidget *parent = nullptr);

    void done(int result) override;

    // Writes the report to path, as text, or as csv or json by the file's suffix; what Save…
    // does with the file the user chose. false, after a box saying why, when it cannot.
    bool saveReport(const QString &path);

private:
    std::vector<int> chosenSpeeds() const;
    void startListening();
    void showPassStarted(int speed, Parity parity, bool parityChecked, int passesLeft);
    void showPass(const ListenPass &pass);
    void showNotOpened(const QString &reason);
    void showEnd();
    void setChoicesEnabled(bool enabled);
    PortHeard heardSoFar() const;
    void copyReport();
    void chooseFile();

    QString port;
    // The port's name, read once; a name that is not valid does not open, for this reason.
    LineName line;
    QString lineNameError;
    bool lineNameValid;
    ListenThread *worker;
    std::vector<QCheckBox *> speedBoxes;
    QSpinBox *seconds;
    QLabel *status;
    QProgressBar *progress;
    QPlainTextEdit *report;
    QPushButton *listenButton;
    QPushButton *stopButton;
    QPushButton *copyButton;
    QPushButton *saveButton;
    // The speeds of the listening under way or last made, and what its passes heard so far.
    std::vector<int> listenedSpeeds;
    std::vector<ListenPass> passes;
    // The speed of the pass under way, and, once a stop ended the listening, the speed it was
    // stopped at: what was not listened to is no proof of a silent line.
    int listeningSpeed = 0;
    std::optional<int> stoppedAt;
};
