#include "listendialog.h"

#include "plaintext.h"
#include "report/escapedtext.h"
#include "report/openfailure.h"
#include "scan/line/speeds.h"
#include "serial/serialport.h"
#include "textfile.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Speeds per row of the speed choice.
constexpr int SpeedColumns = 5;
// What varnel-scan --listen takes at most.
constexpr int MostSeconds = 3600;

} // namespace

ListenDialog::ListenDialog(const QString &portName, const LineDirection &direction, QWidget *parent)
    : QDialog(parent), port(portName),
      lineNameValid(parseLineName(portName, &line, &lineNameError)), worker(new ListenThread),
      seconds(new QSpinBox(this)), status(plainLabel(QString(), this)),
      progress(new QProgressBar(this)), report(new QPlainTextEdit(this)),
      listenButton(new QPushButton(tr("Listen"), this)),
      stopButton(new QPushButton(tr("Stop"), this)), copyButton(new QPushButton(tr("Copy"), this)),
      saveButton(new QPushButton(tr("Save…"), this))
{
    worker->setParent(this);
    worker->SetDirection(direction);
    setWindowTitle(tr("Listen"));
    auto *heading = plainLabel(escapedText(port), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setWordWrap(true);
    auto *note = new QLabel(tr("Nothing is sent: the line's master and its slaves are only "
                               "listened to."),
                            this);
    note->setWordWrap(true);

    auto *speedGroup = new QGroupBox(tr("Speeds"), this);
    auto *speedGrid = new QGridLayout(speedGroup);
    for (const int speed : availableSpeeds()) {
        auto *box = new QCheckBox(QString::number(speed), speedGroup);
        box->setChecked(true);
        const int index = static_cast<int>(speedBoxes.size());
        speedGrid->addWidget(box, index / SpeedColumns, index % SpeedColumns);
        speedBoxes.push_back(box);
    }
    auto *timeRow = new QHBoxLayout;
    seconds->setRange(1, MostSeconds);
    seconds->setValue(2);
    seconds->setSuffix(tr(" s"));
    auto *timeLabel = new QLabel(tr("Listen at each speed for"), this);
    timeLabel->setBuddy(seconds);
    timeRow->addWidget(timeLabel);
    timeRow->addWidget(seconds);
    timeRow->addStretch();

    status->setWordWrap(true);
    progress->setRange(0, 1);
    progress->setValue(0);
    report->setReadOnly(true);
    report->setLineWrapMode(QPlainTextEdit::NoWrap);
    report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    report->setMinimumHeight(report->fontMetrics().lineSpacing() * 8);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(listenButton, QDialogButtonBox::ActionRole);
    buttons->addButton(stopButton, QDialogButtonBox::ActionRole);
    buttons->addButton(copyButton, QDialogButtonBox::ActionRole);
    buttons->addButton(saveButton, QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close)->setText(tr("Close"));
    stopButton->setEnabled(false);
    copyButton->setEnabled(false);
    saveButton->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(note);
    layout->addWidget(speedGroup);
    layout->addLayout(timeRow);
    layout->addWidget(status);
    layout->addWidget(progress);
    layout->addWidget(report, 1);
    layout->addWidget(buttons);
    resize(640, 480);
    setSizeGripEnabled(true);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(listenButton, &QPushButton::clicked, this, &ListenDialog::startListening);
    connect(stopButton, &QPushButton::clicked, worker, &ListenThread::RequestStop);
    connect(copyButton, &QPushButton::clicked, this, &ListenDialog::copyReport);
    connect(saveButton, &QPushButton::clicked, this, &ListenDialog::chooseFile);
    connect(worker, &ListenThread::pass_started, this, &ListenDialog::showPassStarted);
    connect(worker, &ListenThread::passHeard, this, &ListenDialog::showPass);
    connect(worker, &QThread::finished, this, &ListenDialog::showEnd);
    for (QCheckBox *box : speedBoxes)
        connect(box, &QCheckBox::toggled, this,
                [this] { listenButton->setEnabled(!chosenSpeeds().empty()); });
}

void ListenDialog::done(int result)
{
    // The pass under way ends at once on a stop: the dialog is gone for the user now, and
    // deleted once its worker is.
    QDialog::done(result);
    worker->RequestStop();
    if (worker->isRunning())
        connect(worker, &QThread::finished, this, &QObject::deleteLater, Qt::UniqueConnection);
    else
        deleteLater();
}

std::vector<int> ListenDialog::chosenSpeeds() const
{
    std::vector<int> speeds;
    for (const QCheckBox *box : speedBoxes) {
        if (box->isChecked())
            speeds.push_back(box->text().toInt());
    }
    return speeds;
}

void ListenDialog::startListening()
{
    listenedSpeeds = chosenSpeeds();
    passes.clear();
    listeningSpeed = 0;
    stoppedAt.reset();
    report->clear();
    worker->SetSpeeds(listenedSpeeds);
    worker->SetSeconds(seconds->value());
    progress->setRange(0, worker->PlannedPasses());
    progress->setValue(0);
    status->setText(tr("Opening the port %1…").arg(escapedText(port)));
    if (!lineNameValid) {
        showNotOpened(lineNameError);
        return;
    }
    setChoicesEnabled(false);
    stopButton->setEnabled(true);
    copyButton->setEnabled(false);
    saveButton->setEnabled(false);
    worker->StartListening(line);
}

void ListenDialog::showPassStarted(int speed, Parity parity, bool parityChecked, int passesLeft)
{
    listeningSpeed = speed;
    progress->setValue(progress->maximum() - passesLeft);
    const char *const parityPasses[] = {QT_TR_NOOP("Listening at %1 baud, no parity…"),
                                        QT_TR_NOOP("Listening at %1 baud, odd parity…"),
                                        QT_TR_NOOP("Listening at %1 baud, even parity…")};
    status->setText(parityChecked ? tr(parityPasses[static_cast<int>(parity)]).arg(speed)
                                  : tr("Listening at %1 baud…").arg(speed));
}

void ListenDialog::showPass(const ListenPass &pass)
{
    takeOver(pass);
    passes.push_back(pass);
    report->setPlainText(listenText(heardSoFar()).join(QLatin1Char('\n')));
}

void ListenDialog::showNotOpened(const QString &reason)
{
    status->setText(
        tr("The port %1 could not be opened: %2.").arg(escapedText(port), escapedLines(reason)) +
        escapedLines(openFailureHint(devicePathText(line), reason)));
}

void ListenDialog::showEnd()
{
    // The worker's last writes, how it ended, are done once it is waited for.
    worker->wait();
    const ScanEnd &end = worker->LastEnd();
    stopButton->setEnabled(false);
    setChoicesEnabled(true);
    switch (end.state) {
    case ScanEnd::State::NotOpened:
        showNotOpened(end.reason);
        return;
    case ScanEnd::State::Lost:
        status->setText(tr("The port %1 was lost: %2. What was heard before is shown.")
                            .arg(escapedText(port), escapedLines(end.reason)));
        break;
    case ScanEnd::State::Stopped:
        stoppedAt = listeningSpeed;
        status->setText(tr("Stopped; what was heard before is shown."));
        break;
    case ScanEnd::State::Done:
    case ScanEnd::State::HeldBack:
        progress->setValue(progress->maximum());
        status->setText(tr("Listened; nothing was sent."));
        break;
    }
    report->setPlainText(listenText(heardSoFar()).join(QLatin1Char('\n')));
    copyButton->setEnabled(true);
    saveButton->setEnabled(true);
}

void ListenDialog::setChoicesEnabled(bool enabled)
{
    for (QCheckBox *box : speedBoxes)
        box->setEnabled(enabled);
    seconds->setEnabled(enabled);
    listenButton->setEnabled(enabled && !chosenSpeeds().empty());
}

PortHeard ListenDialog::heardSoFar() const
{
    return PortHeard{port, listenedSpeeds, JudgeListening(passes), stoppedAt};
}

void ListenDialog::copyReport()
{
    QGuiApplication::clipboard()->setText(report->toPlainText() + QLatin1Char('\n'));
}

void ListenDialog::chooseFile()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Report"), QString(),
        tr("Text files (*.txt);;CSV files (*.csv);;JSON files (*.json)"));
    if (!path.isEmpty())
        saveReport(path);
}

bool ListenDialog::saveReport(const QString &path)
{
    const PortHeard heard = heardSoFar();
    QString text;
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        text = (QStringList{listenCsvHeader()} + listenCsvRows(heard)).join(QLatin1Char('\n'));
    else if (path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        text = listenJson({heard});
    else
        text = listenText(heard).join(QLatin1Char('\n'));
    return saveTextFile(this, tr("Save Report"), path, text + QLatin1Char('\n'));
}
