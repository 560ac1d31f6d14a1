/*
 * Asks one device for its identification on a worker thread and shows how that went. The
 * constructor builds the widgets and starts the worker, whose end signal leads to showResult; that
 * fills the status, the table and the server id, and composes the text that Copy puts on the
 * clipboard. The objects and the server id each have an end state of their own, put into words
 * separately. Closing the dialog asks the worker to stop and puts off the deletion until the
 * thread has finished.
 */
#include "identifydialog.h"

#include "plaintext.h"
#include "report/escapedtext.h"
#include "report/identificationtext.h"
#include "report/openfailure.h"
#include "report/resultline.h"
#include "serial/serialport.h"
#include "tableroom.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Unknown leaves the switch for the last return, which also serves a value that no case names.
QString conformityText(const DeviceIdentification &identification)
{
    switch (identification.level) {
    case ConformityLevel::Basic:
        return IdentifyDialog::tr("basic");
    case ConformityLevel::Regular:
        return IdentifyDialog::tr("regular");
    case ConformityLevel::Extended:
        return IdentifyDialog::tr("extended");
    case ConformityLevel::Unknown:
        break;
    }
    return IdentifyDialog::tr("unknown");
}

} // namespace

// The worker is started last, once its end signal is connected, so that a quick end cannot be
// missed.
IdentifyDialog::IdentifyDialog(const IdentifyTarget &target, QWidget *parent)
    : QDialog(parent), device(target.device), worker(new IdentifyThread(target, this)),
      status(plainLabel(QString(), this)), objects(new QTableWidget(0, 3, this)),
      serverId(new QLineEdit(this)), copyButton(new QPushButton(tr("Copy"), this)),
      stopButton(new QPushButton(tr("Stop"), this))
{
    setWindowTitle(tr("Identify Device"));
    auto *heading = plainLabel(resultLine(device), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    status->setText(tr("Asking the device for its identification…"));
    status->setWordWrap(true);

    objects->setHorizontalHeaderLabels({tr("Id"), tr("Object"), tr("Value")});
    objects->horizontalHeader()->setStretchLastSection(true);
    objects->verticalHeader()->hide();
    objects->setEditTriggers(QAbstractItemView::NoEditTriggers);
    objects->setSelectionBehavior(QAbstractItemView::SelectRows);
    serverId->setReadOnly(true);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(copyButton, QDialogButtonBox::ActionRole);
    buttons->addButton(stopButton, QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close)->setText(tr("Close"));
    // Copy stays off until showResult has composed resultText. The window's save test waits for
    // this button as the sign that the result is in.
    copyButton->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(status);
    layout->addWidget(objects);
    layout->addWidget(new QLabel(tr("Server id:"), this));
    layout->addWidget(serverId);
    layout->addWidget(buttons);
    resize(560, 360);
    setSizeGripEnabled(true);

    // Close, Escape and the window's own close button all come to reject, which calls done, so the
    // stop and the deletion there cover each of them.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(copyButton, &QPushButton::clicked, this, &IdentifyDialog::copyResult);
    // The thread object lives in the thread that created it, so requestStop runs there at the
    // click, while the worker is still busy in its own.
    connect(stopButton, &QPushButton::clicked, worker, &IdentifyThread::requestStop);
    connect(worker, &IdentifyThread::identificationEnded, this, &IdentifyDialog::showResult);
    worker->start();
}

// The dialog deletes itself after this, so it has to be created with new, and a pointer to it must
// not be kept past closing.
void IdentifyDialog::done(int result)
{
    // The worker ends at once on a stop, but a connection to a device server may take moments
    // to give up: the dialog is gone for the user now, and deleted once its worker is.
    worker->requestStop();
    QDialog::done(result);
    // A finished thread does not emit finished again, so waiting for the signal would leave the
    // dialog undeleted. While the thread runs, the deletion waits, as a QThread must not be
    // destroyed before it has ended; the unique connection keeps a second call from connecting
    // twice.
    if (worker->isFinished())
        deleteLater();
    else
        connect(worker, &QThread::finished, this, &QObject::deleteLater, Qt::UniqueConnection);
}

void IdentifyDialog::showResult(const LineIdentification &result)
{
    takeOver(result);
    const DeviceIdentification &identification = result.identification;
    stopButton->setEnabled(false);
    // Used says only that the line worked: the signal also goes out when the device refused, fell
    // silent or the reading was stopped. Receivers have to look at the end states in the
    // identification.
    if (result.line == LineIdentification::Line::Used)
        emit deviceIdentified(IdentifiedDevice{device, identification});
    // Set before resultText is composed, as the text for a line that was not used is taken from
    // this label.
    status->setText(outcomeText(result));
    objects->setRowCount(static_cast<int>(identification.objects.size()));
    int row = 0;
    for (const DeviceIdObject &object : identification.objects) {
        // The id is padded to two hex digits: 5 becomes 0x05.
        const QString cells[] = {QStringLiteral("0x%1").arg(object.id, 2, 16, QLatin1Char('0')),
                                 deviceIdObjectName(object.id), plainBytes(object.value)};
        for (int column = 0; column < 3; ++column)
            objects->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    objects->resizeColumnsToContents();
    growToShowAllRows(this, objects);
    serverId->setText(serverIdText(identification));

    resultText = resultLine(device) + QLatin1Char('\n');
    if (result.line == LineIdentification::Line::Used) {
        for (const QString &line : identificationLines(identification))
            resultText += line + QLatin1Char('\n');
    } else {
        // Each line of a status with a paragraph beneath indented under the device.
        resultText += QStringLiteral("  ") +
                      status->text().replace(QLatin1Char('\n'), QLatin1String("\n  ")) +
                      QLatin1Char('\n');
    }
    copyButton->setEnabled(true);
}

void IdentifyDialog::copyResult()
{
    QGuiApplication::clipboard()->setText(resultText);
}

// The line is judged first: a port not opened, refused or lost explains everything, and only a
// used line goes on to how the reading of the objects ended.
QString IdentifyDialog::outcomeText(const LineIdentification &result) const
{
    using Line = LineIdentification::Line;
    using State = PartEnd::State;
    // The port and the reason go into a message by one arg call, which replaces both places at
    // once; with two calls, a %2 within the port's text would be taken for a place to fill.
    const QString port = escapedText(device.port.text);
    const QString reason = escapedLines(result.reason);
    switch (result.line) {
    case Line::NotOpened:
        // Beneath, as the scan and varnel-scan say it: who holds a busy port, what to do.
        return tr("The port %1 could not be opened: %2. Another program may be using it.")
                   .arg(port, reason) +
               escapedLines(openFailureHint(devicePathText(device.port), result.reason));
    case Line::Refused:
        return tr("The port %1 does not take the device's settings: %2.").arg(port, reason);
    case Line::Lost:
        return tr("The port %1 was lost: %2.").arg(port, reason);
    case Line::Used:
        break;
    }
    const DeviceIdentification &identification = result.identification;
    const PartEnd &end = identification.objectsEnd;
    switch (end.state) {
    case State::Complete:
        return tr("Identified, at the %1 conformity level.").arg(conformityText(identification));
    case State::NotSupported:
        // NotSupported stands for two outcomes, told apart by silent: no answer at all, or a reply
        // with exception 01.
        if (end.silent)
            return tr("The device does not answer: it does not support identification, or it "
                      "is no longer there.");
        return tr("The device does not support identification (exception 01).");
    case State::Exception:
        // Two hex digits, as in the 01 above: code 4 reads 04 and code 11 reads 0b.
        return tr("The device refused identification with exception %1.")
            .arg(end.exceptionCode, 2, 16, QLatin1Char('0'));
    // What was read before the end is not dropped: showResult fills the table whatever the end
    // state.
    case State::NoAnswer:
        return tr("The device stopped answering; what it told before is shown.");
    case State::Garbled:
    case State::Malformed:
        return tr("The device's reply breaks the protocol (%1); what it told before is shown.")
            .arg(partEndWords(end));
    // The line was in use and went away during the reading; the last return says so in the words
    // of Line::Lost.
    case State::Lost:
        break;
    case State::Stopped:
        return tr("Stopped.");
    }
    return tr("The port %1 was lost: %2.").arg(port, reason);
}

// Goes by the server id's own end, so it can say "not supported" beside objects that were read
// completely.
QString IdentifyDialog::serverIdText(const DeviceIdentification &identification) const
{
    const PartEnd &end = identification.serverIdEnd;
    switch (end.state) {
    case PartEnd::State::Complete:
        // The leading :: is needed, as this method hides the free function of the same name that
        // words the id.
        return ::serverIdText(identification.serverId);
    case PartEnd::State::NotSupported:
        return end.silent ? tr("no answer within the time-out") : tr("not supported");
    case PartEnd::State::Exception:
        return tr("exception %1").arg(end.exceptionCode, 2, 16, QLatin1Char('0'));
    case PartEnd::State::NoAnswer:
        return tr("no answer");
    case PartEnd::State::Garbled:
    case PartEnd::State::Malformed:
        return partEndWords(end);
    case PartEnd::State::Lost:
        return tr("lost");
    case PartEnd::State::Stopped:
        return tr("stopped");
    }
    // Each case above returns, so this is reached only by a value none of them names, and the
    // field is then left empty.
    return QString();
}
