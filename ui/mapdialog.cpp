#include "mapdialog.h"

#include "contentscrollarea.h"
#include "modbus/frame.h"
#include "plaintext.h"
#include "registervaluesview.h"
#include "report/escapedtext.h"
#include "report/mapformat.h"
#include "report/maptext.h"
#include "report/openfailure.h"
#include "report/resultline.h"
#include "report/timeformat.h"
#include "serial/serialport.h"
#include "tableroom.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

namespace {

// Rows the result table shows without scrolling: four tables, and room for their ends. A
// screen without room for them (1920x1200 at double scale is 600 logical pixels tall) gets
// fewer, down to the fewest that still show a table's search and its neighbours; the table
// scrolls to the others.
constexpr int MinimumRowsShown = 8;
constexpr int FewestRowsShown = 3;

// The tables in the order they are offered and searched, each with its box's label.
struct TableChoice
{
    // The boxes are made in this array's order, so box i stands for entry i; chosenTarget relies
    // on that.
    MapTable table;
    const char *label;
};

// The labels are only marked for translation here and looked up by tr() in the constructor, so the
// context named must be the class's own.
const TableChoice tableChoices[] = {
    {MapTable::Coils, QT_TRANSLATE_NOOP("MapDialog", "Coils")},
    {MapTable::DiscreteInputs, QT_TRANSLATE_NOOP("MapDialog", "Discrete inputs")},
    {MapTable::HoldingRegisters, QT_TRANSLATE_NOOP("MapDialog", "Holding registers")},
    {MapTable::InputRegisters, QT_TRANSLATE_NOOP("MapDialog", "Input registers")},
};

// Protocol addresses, as sent on the wire.
constexpr int LastProtocolAddress = 65535;
// Both ends are included: 0 to 9999 is 10000 addresses.
constexpr AddressRange DefaultRange{0, 9999};

// The header labels in the constructor and the cells in addTable are listed in this order; a new
// column has to be added to both, ahead of ColumnCount.
enum Column
{
    TableColumn,
    ReadableColumn,
    NoAnswerColumn,
    EndColumn,
    ColumnCount
};

} // namespace

MapDialog::MapDialog(const MapTarget &target, QWidget *parent)
    : QDialog(parent), plan(target), rangeFrom(new QSpinBox(this)), rangeTo(new QSpinBox(this)),
      status(plainLabel(QString(), this)), progress(new QProgressBar(this)),
      tables(new QTableWidget(0, ColumnCount, this)), values(new RegisterValuesView(this)),
      mapButton(new QPushButton(tr("Map"), this)), stopButton(new QPushButton(tr("Stop"), this)),
      copyButton(new QPushButton(tr("Copy"), this)),
      saveButton(new QPushButton(tr("Save as CSV…"), this))
{
    setWindowTitle(tr("Map Registers"));
    auto *heading = plainLabel(resultLine(plan.device), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto *tableGroup = new QGroupBox(tr("Tables"), this);
    auto *tableLayout = new QHBoxLayout(tableGroup);
    for (const TableChoice &choice : tableChoices) {
        auto *box = new QCheckBox(tr(choice.label), tableGroup);
        box->setChecked(true);
        tableLayout->addWidget(box);
        tableBoxes.push_back(box);
        connect(box, &QCheckBox::toggled, this, &MapDialog::showEstimate);
    }

    auto *rangeGroup = new QGroupBox(tr("Addresses"), this);
    auto *rangeLayout = new QGridLayout(rangeGroup);
    for (QSpinBox *box : {rangeFrom, rangeTo}) {
        box->setRange(0, LastProtocolAddress);
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &MapDialog::showEstimate);
    }
    rangeFrom->setValue(DefaultRange.first);
    rangeTo->setValue(DefaultRange.last);
    rangeLayout->addWidget(new QLabel(tr("From"), rangeGroup), 0, 0);
    rangeLayout->addWidget(rangeFrom, 0, 1);
    rangeLayout->addWidget(new QLabel(tr("to"), rangeGroup), 0, 2);
    rangeLayout->addWidget(rangeTo, 0, 3);
    // Manuals count from 1 with the table's digit in front; the wire does not.
    auto *protocolNote = new QLabel(tr("Protocol addresses, as sent on the wire: a manual's "
                                       "register 40001 is holding register 0 here."),
                                    rangeGroup);
    protocolNote->setWordWrap(true);
    rangeLayout->addWidget(protocolNote, 1, 0, 1, 4);

    status->setWordWrap(true);
    progress->setRange(0, 100);
    progress->setValue(0);

    tables->setHorizontalHeaderLabels(
        {tr("Table"), tr("Readable"), tr("No answer"), tr("Search ended")});
    // The columns share the table's width, the table's own word column no more than it needs.
    tables->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tables->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tables->verticalHeader()->hide();
    tables->setMinimumHeight(tableHeightFor(tables, MinimumRowsShown));
    tables->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tables->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(mapButton, QDialogButtonBox::ActionRole);
    buttons->addButton(stopButton, QDialogButtonBox::ActionRole);
    buttons->addButton(copyButton, QDialogButtonBox::ActionRole);
    buttons->addButton(saveButton, QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close)->setText(tr("Close"));
    stopButton->setEnabled(false);
    copyButton->setEnabled(false);
    saveButton->setEnabled(false);

    // The dialog's whole content scrolls, should the screen be too small for it even with the
    // table's fewest rows.
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(QMargins());
    contentLayout->addWidget(heading);
    contentLayout->addWidget(tableGroup);
    contentLayout->addWidget(rangeGroup);
    contentLayout->addWidget(status);
    contentLayout->addWidget(progress);
    contentLayout->addWidget(tables);
    contentLayout->addWidget(values);
    contentLayout->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new ContentScrollArea(content, this));
    fitToScreen(content);
    setSizeGripEnabled(true);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(mapButton, &QPushButton::clicked, this, &MapDialog::startMapping);
    connect(copyButton, &QPushButton::clicked, this, &MapDialog::copyResult);
    connect(saveButton, &QPushButton::clicked, this, &MapDialog::chooseCsvFile);
    showEstimate();
}

void MapDialog::fitToScreen(QWidget *content)
{
    const QMargins margins = layout()->contentsMargins();
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize room = screenRoom(this);
    const int width =
        std::min(std::max(640, content->minimumSizeHint().width() + frame.width()), room.width());
    const auto needed = [&] {
        return ContentScrollArea::leastSize(content, width - frame.width()) + frame;
    };
    const int rowHeight = tables->verticalHeader()->defaultSectionSize();
    const int missing = needed().height() - room.height();
    const int rows =
        missing <= 0 ? MinimumRowsShown
                     : std::max(FewestRowsShown, MinimumRowsShown - (missing - 1) / rowHeight - 1);
    tables->setMinimumHeight(tableHeightFor(tables, rows));

    setMinimumSize(needed().boundedTo(room));
    resize(width, std::min(std::max(560, needed().height()), room.height()));
}

// Reached by Close and Escape alike. The dialog deletes itself, so it must be created with new and
// not used by its caller after closing. It owns the worker as a child, and destroying a QThread
// that still runs ends the program, hence the wait for finished. The unique connection keeps a
// second call from adding another.
void MapDialog::done(int result)
{
    // The worker ends at once on a stop: the dialog is gone for the user now, and deleted once
    // its worker is.
    QDialog::done(result);
    if (worker) {
        worker->requestStop();
        connect(worker, &QThread::finished, this, &QObject::deleteLater, Qt::UniqueConnection);
    }
    // Asked for again when the worker has just finished: no harm done.
    if (!worker || worker->isFinished())
        deleteLater();
}

// Starts from a copy of plan, so the device and the time-out carry over and only tables and range
// are replaced. With the first and third box ticked, tables holds coils and holding registers. A
// reversed range is returned as it is; showEstimate turns it down.
MapTarget MapDialog::chosenTarget() const
{
    MapTarget target = plan;
    target.tables.clear();
    for (std::size_t i = 0; i < tableBoxes.size(); ++i) {
        if (tableBoxes[i]->isChecked())
            target.tables.push_back(tableChoices[i].table);
    }
    target.range = {rangeFrom->value(), rangeTo->value()};
    return target;
}

void MapDialog::showEstimate()
{
    const MapTarget target = chosenTarget();
    const bool mappable = !target.tables.empty() && target.range.first <= target.range.last;
    mapButton->setEnabled(mappable);
    if (target.tables.empty()) {
        status->setText(tr("Choose at least one table."));
        return;
    }
    if (!mappable) {
        status->setText(tr("The range ends before it starts."));
        return;
    }
    // As varnel-scan tells it: the time the requests and their longest answers take on the
    // wire, and a time-out more for each that gets no answer, which only a sparse or silent
    // device costs.
    const FoundDevice &device = target.device;
    const Pdu &alive = target.aliveCheck;
    const int aliveReply =
        alive.empty() ? 0 : NormalReplyLength(alive.front(), readRequestQuantity(alive));
    const MapEstimate estimate =
        mostMapCost(MapPlan{target.tables, target.range},
                    {device.speed, device.dataBits, device.parity, device.stopBits}, aliveReply);
    // A Modbus TCP server's line, if it has one, is the gateway's: no time on the wire to tell.
    if (device.kind != FoundDevice::Kind::AtSettings) {
        status->setText(tr("At most %1 requests, and the time-out of %2 ms of each that gets no "
                           "answer.")
                            .arg(estimate.requests)
                            .arg(target.timeoutMs));
        return;
    }
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(estimate.onTheWire);
    status->setText(tr("At most %1 requests, %2 on the wire at %3 baud, and the time-out of %4 ms "
                       "of each that gets no answer.")
                        .arg(estimate.requests)
                        .arg(formatDuration(static_cast<unsigned>(seconds.count())))
                        .arg(device.speed)
                        .arg(target.timeoutMs));
}

void MapDialog::startMapping()
{
    mapped = chosenTarget();
    result = LineMap();
    resultText.clear();
    tables->setRowCount(0);
    values->clear();
    progress->setValue(0);
    setChoicesEnabled(false);
    mapButton->setEnabled(false);
    copyButton->setEnabled(false);
    saveButton->setEnabled(false);
    stopButton->setEnabled(true);
    status->setText(tr("Opening the port %1…").arg(escapedText(mapped.device.port.text)));

    // The last worker has ended: its result is in.
    delete worker;
    worker = new MapThread(mapped, this);
    connect(stopButton, &QPushButton::clicked, worker, &MapThread::requestStop);
    connect(worker, &MapThread::progressed, this, &MapDialog::showProgress);
    connect(worker, &MapThread::tableMapped, this, &MapDialog::addTable);
    connect(worker, &MapThread::mappingEnded, this, &MapDialog::showResult);
    worker->start();
}

void MapDialog::showProgress(const MapProgress &step)
{
    takeOver(step);
    // The tables already searched, and the share of the range behind this one's address.
    const qint64 size = mapped.range.last - mapped.range.first + 1;
    const qint64 done = static_cast<qint64>(tables->rowCount()) * size +
                        std::max(0, step.address - mapped.range.first);
    const qint64 whole = static_cast<qint64>(mapped.tables.size()) * size;
    progress->setValue(static_cast<int>(done * 100 / whole));
    status->setText(tr("Mapping %1 at address %2: %3 requests sent.")
                        .arg(mapTableName(step.table))
                        .arg(step.address)
                        .arg(step.requests));
}

void MapDialog::addTable(const TableMap &map)
{
    takeOver(map);
    const int row = tables->rowCount();
    tables->setRowCount(row + 1);
    const QString cells[ColumnCount] = {
        mapTableName(map.table), mapRangesText(map.readable),
        map.noAnswer.empty() ? QString() : mapRangesText(map.noAnswer), endText(map.end)};
    for (int column = 0; column < ColumnCount; ++column) {
        auto *item = new QTableWidgetItem(cells[column]);
        // Long lists of ranges are read whole in the tooltip.
        item->setToolTip(cells[column]);
        tables->setItem(row, column, item);
    }
    tables->resizeColumnsToContents();
    values->addTable(map);
}

void MapDialog::showResult(const LineMap &lineMap)
{
    takeOver(lineMap);
    result = lineMap;
    stopButton->setEnabled(false);
    if (!result.tables.empty())
        emit deviceMapped(MappedDevice{mapped.device, result.tables});
    setChoicesEnabled(true);
    mapButton->setEnabled(true);
    status->setText(outcomeText(result));
    if (result.line == LineMap::Line::Used && !result.tables.empty() &&
        result.tables.back().end == TableMap::End::Done)
        progress->setValue(progress->maximum());

    resultText = resultLine(mapped.device) + QLatin1Char('\n');
    // Each line of a status with a paragraph beneath indented under the device.
    if (result.line != LineMap::Line::Used && result.tables.empty())
        resultText += QStringLiteral("  ") +
                      status->text().replace(QLatin1Char('\n'), QLatin1String("\n  ")) +
                      QLatin1Char('\n');
    // The lines varnel-scan prints, how each search ended included: they are pasted beside them.
    for (const TableMap &map : result.tables)
        resultText += QStringLiteral("  ") + tableMapLine(map) + QLatin1Char('\n');
    copyButton->setEnabled(true);
    saveButton->setEnabled(!result.tables.empty());
}

void MapDialog::setChoicesEnabled(bool enabled)
{
    for (QCheckBox *box : tableBoxes)
        box->setEnabled(enabled);
    rangeFrom->setEnabled(enabled);
    rangeTo->setEnabled(enabled);
}

void MapDialog::copyResult()
{
    QGuiApplication::clipboard()->setText(resultText);
}

void MapDialog::chooseCsvFile()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as CSV"), QString(),
                                                      tr("CSV files (*.csv);;All files (*)"));
    // The path is empty when the user cancels.
    if (!path.isEmpty())
        saveCsv(path);
}

bool MapDialog::saveCsv(const QString &path)
{
    // Written aside and put in place whole: a write that fails leaves an older file as it was.
    QSaveFile file(path);
    const QByteArray csv = mapCsv(mapped.device, result.tables).toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit())
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Save as CSV"),
                    tr("The map could not be saved to %1.").arg(escapedText(path)), QMessageBox::Ok,
                    this);
    box.setInformativeText(escapedLines(file.errorString()));
    showPlainText(&box);
    box.exec();
    return false;
}

QString MapDialog::outcomeText(const LineMap &lineMap) const
{
    using Line = LineMap::Line;
    const QString port = escapedText(mapped.device.port.text);
    const QString reason = escapedLines(lineMap.reason);
    switch (lineMap.line) {
    case Line::NotOpened:
        // Beneath, as the scan and varnel-scan say it: who holds a busy port, what to do.
        return tr("The port %1 could not be opened: %2. Another program may be using it.")
                   .arg(port, reason) +
               escapedLines(openFailureHint(devicePathText(mapped.device.port), lineMap.reason));
    case Line::Refused:
        return tr("The port %1 does not take the device's settings: %2.").arg(port, reason);
    case Line::Lost:
        return tr("The port %1 was lost: %2. What was mapped before is shown.").arg(port, reason);
    case Line::Used:
        break;
    }
    int requests = 0;
    for (const TableMap &map : lineMap.tables)
        requests += map.requests;
    switch (lineMap.tables.empty() ? TableMap::End::Done : lineMap.tables.back().end) {
    case TableMap::End::Stopped:
        return tr("Stopped after %1 requests; what was mapped before is shown.").arg(requests);
    case TableMap::End::DeviceStoppedAnswering:
        return tr("The device stopped answering; what was mapped before is shown.");
    case TableMap::End::Lost:
    case TableMap::End::Done:
    case TableMap::End::NotSupported:
        break;
    }
    return tr("Mapped in %1 requests.").arg(requests);
}

// The translated counterpart of the words in the csv; a search that ended done leaves its cell
// blank.
QString MapDialog::endText(TableMap::End end) const
{
    switch (end) {
    case TableMap::End::Done:
        break;
    case TableMap::End::NotSupported:
        return tr("not supported");
    case TableMap::End::Stopped:
        return tr("stopped");
    case TableMap::End::Lost:
        return tr("lost");
    case TableMap::End::DeviceStoppedAnswering:
        return tr("device stopped answering");
    }
    return QString();
}
