// The port box's menu: the text field's own entries, then whether a scan also tries Modbus
// ASCII, listening to the chosen port in a dialog of its own, whether a scan listens first, and
// how the lines switch an RS-485 transmitter.

#include "mainwindow.h"

#include "globalworker.h"
#include "linesettingsdialog.h"
#include "listendialog.h"
#include "mainwindowform.h"
#include "plaintext.h"
#include "report/escapedtext.h"
#include "report/resultformat.h"
#include "resultlist.h"
#include "scan/line/lineguard.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

namespace {

// As long as varnel-scan's guard by default: a master that polls within a second is heard.
constexpr int LineGuardMs = 1000;

} // namespace

void MainWindow::ShowPortMenu(const QPoint &position)
{
    QLineEdit *field = ui->comPortName->lineEdit();
    QMenu *menu = field->createStandardContextMenu();
    menu->addSeparator();
    // The scan holds the port; a Modbus TCP server has no line to listen to.
    listenAction->setEnabled(!pollThread.isRunning() && !tcpSweep.isRunning() &&
                             !ui->comPortName->currentText().isEmpty());
    menu->addAction(asciiAction);
    menu->addAction(listenAction);
    menu->addAction(listenFirstAction);
    menu->addAction(lineSettingsAction);
    menu->exec(field->mapToGlobal(position));
    delete menu;
}

void MainWindow::ListenToPort()
{
    auto *dialog = new ListenDialog(ui->comPortName->currentText(), lineDirection, this);
    dialog->show();
}

void MainWindow::ChooseLineSettings()
{
    auto *dialog = new LineSettingsDialog(lineDirection, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { lineDirection = dialog->direction(); });
    dialog->open();
}

void MainWindow::PlanLineHandling()
{
    ScanPlan plan = pollThread.Plan();
    plan.guardMs = listenFirstAction->isChecked() && !scanDespiteTraffic ? LineGuardMs : 0;
    plan.scanDespiteTraffic = false;
    plan.direction = lineDirection;
    pollThread.SetPlan(plan);
    scanDespiteTraffic = false;
    otherMasterHeard = false;
}

void MainWindow::ReportOtherMaster()
{
    const ScanEnd end = pollThread.LastScanEnd();
    const LineGuard &guard = end.guard;
    if (end.state == ScanEnd::State::HeldBack) {
        const QString port = escapedText(scannedLine.text);
        const QString heard =
            guard.heard == LineGuard::Heard::Frames
                ? tr("%1: a master seems to be polling this line: %2 frames were heard at %3 "
                     "baud before the scan, to %4.")
                      .arg(port, QString::number(guard.frames),
                           QString::number(guard.settings.speed), numberList(guard.addresses))
                : tr("%1: %2 bytes were heard on this line before the scan, in no valid frame: "
                     "a master at other settings, or noise.")
                      .arg(port, QString::number(guard.strayBytes));
        QMessageBox box(QMessageBox::Question, tr("Warning!!!"), heard, QMessageBox::NoButton,
                        this);
        box.setInformativeText(tr("A scan would collide with what is on the line. Scan all the "
                                  "same?"));
        showPlainText(&box);
        QPushButton *scan = box.addButton(tr("Scan"), QMessageBox::AcceptRole);
        box.setDefaultButton(box.addButton(tr("Do not scan"), QMessageBox::RejectRole));
        box.exec();
        if (box.clickedButton() == scan) {
            scanDespiteTraffic = true;
            StartScan();
        }
        return;
    }
    if (otherMasterHeard || guard.busy())
        appendNote(ui->listWidget, tr("%1: another master seems to be polling the line: the scan "
                                      "heard frames it did not ask for.")
                                       .arg(scannedLine.text));
}
