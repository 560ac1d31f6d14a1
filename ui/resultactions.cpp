// What is done with the result list: copying lines, clearing it, and the menu of a line that
// identifies or maps the device it stands for in a dialog of its own.

#include "mainwindow.h"

#include "globalworker.h"
#include "identifydialog.h"
#include "mainwindowform.h"
#include "mapdialog.h"
#include "resultlist.h"
#include "scan/device/founddevice.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QSpinBox>

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+C reaches the list itself only while nothing is selected, as the copy action takes it
    // otherwise; left alone, the list would copy its current line although it is not selected.
    if (watched == ui->listWidget && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::CleanResultsList()
{
    ui->listWidget->clear();
}

void MainWindow::CopyResults()
{
    QGuiApplication::clipboard()->setText(resultText(ui->listWidget, true));
}

void MainWindow::CopyAllResults()
{
    QGuiApplication::clipboard()->setText(resultText(ui->listWidget, false));
}

void MainWindow::result_list_changed()
{
    copyAction->setEnabled(!ui->listWidget->selectedItems().isEmpty());
    copyAllAction->setEnabled(!resultText(ui->listWidget, false).isEmpty());
}

void MainWindow::ShowResultMenu(const QPoint &position)
{
    // The line under the pointer; the port it was found on is held by the scan while one runs.
    const QListWidgetItem *item = ui->listWidget->itemAt(position);
    const QVariant device = item ? item->data(DeviceRole) : QVariant();
    const bool askable =
        device.canConvert<FoundDevice>() && !pollThread.isRunning() && !tcpSweep.isRunning();
    identifyAction->setData(device);
    identifyAction->setEnabled(askable);
    MapTarget mapTarget;
    if (askable) {
        mapTarget.device = device.value<FoundDevice>();
        const QByteArray probe = item->data(ProbeRole).toByteArray();
        mapTarget.aliveCheck.assign(probe.begin(), probe.end());
    }
    mapAction->setData(QVariant::fromValue(mapTarget));
    mapAction->setEnabled(askable);
    menuLine =
        item ? QPersistentModelIndex(ui->listWidget->model()->index(ui->listWidget->row(item), 0))
             : QPersistentModelIndex();
    const bool scanning = pollThread.isRunning() || tcpSweep.isRunning();
    bool anyDevice = false;
    for (int row = 0; row < ui->listWidget->count() && !anyDevice; ++row)
        anyDevice = ui->listWidget->item(row)->data(DeviceRole).canConvert<FoundDevice>();
    saveResultsAction->setEnabled(anyDevice);
    saveTraceAction->setEnabled(!scanning && !scanTrace.isEmpty());
    QMenu menu(this);
    menu.addAction(copyAction);
    menu.addAction(copyAllAction);
    menu.addSeparator();
    menu.addAction(identifyAction);
    menu.addAction(mapAction);
    menu.addSeparator();
    menu.addAction(saveResultsAction);
    menu.addAction(saveTraceAction);
    menu.exec(ui->listWidget->viewport()->mapToGlobal(position));
}

void MainWindow::IdentifyDevice()
{
    IdentifyTarget target;
    target.device = identifyAction->data().value<FoundDevice>();
    target.timeoutMs = ui->spinBox_ResponseTimeout->value();
    target.direction = lineDirection;
    auto *dialog = new IdentifyDialog(target, this);
    // Kept with the line, for Save Results…; a line cleared meanwhile keeps nothing.
    const QPersistentModelIndex line = menuLine;
    connect(dialog, &IdentifyDialog::deviceIdentified, this,
            [this, line](const IdentifiedDevice &device) {
                if (line.isValid())
                    ui->listWidget->model()->setData(line, QVariant::fromValue(device),
                                                     IdentificationRole);
            });
    dialog->show();
}

void MainWindow::MapDevice()
{
    MapTarget target = mapAction->data().value<MapTarget>();
    target.timeoutMs = ui->spinBox_ResponseTimeout->value();
    target.direction = lineDirection;
    auto *dialog = new MapDialog(target, this);
    const QPersistentModelIndex line = menuLine;
    connect(dialog, &MapDialog::deviceMapped, this, [this, line](const MappedDevice &device) {
        if (line.isValid())
            ui->listWidget->model()->setData(line, QVariant::fromValue(device), MapRole);
    });
    dialog->show();
}

void MainWindow::SetCopyActionTexts()
{
    copyAction->setText(tr("Copy"));
    copyAllAction->setText(tr("Copy All"));
    identifyAction->setText(tr("Identify Device…"));
    mapAction->setText(tr("Map Registers…"));
    saveResultsAction->setText(tr("Save Results…"));
    saveTraceAction->setText(tr("Save Trace…"));
    listenAction->setText(tr("Listen…"));
    listenFirstAction->setText(tr("Listen before Scanning"));
    lineSettingsAction->setText(tr("Line Settings…"));
    asciiAction->setText(tr("Also Try Modbus ASCII"));
}
