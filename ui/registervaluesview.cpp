/*
 * Turns the words of a mapped table into rows, pairing each word with the number guessed to start
 * at it. addTable() has the readings worked out for the whole table first, indexes them by
 * address, then goes through the words and appends below the rows already there, until clear()
 * drops them.
 */
#include "registervaluesview.h"

#include "report/maptext.h"
#include "scan/map/registervalues.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>

namespace {

// The header labels and the cells in addTable() follow this order, so a column added or moved has
// to change in all three. ColumnCount stays last, as it sizes both the table and the array.
enum Column
{
    TableColumn,
    AddressColumn,
    WordColumn,
    TypeColumn,
    OrderColumn,
    ValueColumn,
    ColumnCount
};

} // namespace

RegisterValuesView::RegisterValuesView(QWidget *parent)
    : QWidget(parent), rows(new QTableWidget(0, ColumnCount, this))
{
    auto *note = new QLabel(tr("The words read as numbers: a guess from the words alone, in the "
                               "word order that reads best for the whole table, to be checked "
                               "against the device's manual."),
                            this);
    note->setWordWrap(true);
    rows->setObjectName(QStringLiteral("registerValues"));
    rows->setHorizontalHeaderLabels(
        {tr("Table"), tr("Address"), tr("Raw word"), tr("Type"), tr("Order"), tr("Value")});
    rows->horizontalHeader()->setStretchLastSection(true);
    rows->verticalHeader()->hide();
    rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(note);
    layout->addWidget(rows);
}

void RegisterValuesView::addTable(const TableMap &map)
{
    if (!holdsRegisters(map.table))
        return;
    const TableReadings readings = readTableValues(map);
    // Points into readings, which must stay alive and unchanged while the rows are built.
    std::map<int, const RegisterReading *> starting;
    for (const BlockReadings &block : readings.blocks) {
        for (const RegisterReading &reading : block.readings)
            starting[reading.first] = &reading;
    }
    for (const auto &[address, word] : map.values) {
        const auto reading = starting.find(address);
        // The digits are padded and upper-cased before 0x is put in front, so its x stays small:
        // 171 shows as 0x00AB. The last three cells stay empty where no reading starts.
        QString cells[ColumnCount] = {
            mapTableName(map.table),
            QString::number(address),
            QStringLiteral("0x") +
                QString::number(word, 16).rightJustified(4, QLatin1Char('0')).toUpper(),
            QString(),
            QString(),
            QString()};
        if (reading != starting.end()) {
            const RegisterReading &value = *reading->second;
            cells[TypeColumn] = QString::fromStdString(valueTypeName(value.type));
            if (isWide(value.type))
                cells[OrderColumn] = QString::fromStdString(wordOrderName(value.order));
            cells[ValueColumn] = QString::fromStdString(readingNumber(value));
        }
        const int row = rows->rowCount();
        rows->setRowCount(row + 1);
        for (int column = 0; column < ColumnCount; ++column)
            rows->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    rows->resizeColumnsToContents();
}

void RegisterValuesView::clear()
{
    // Removes the rows but keeps the header labels, which QTableWidget::clear() would take away
    // too.
    rows->setRowCount(0);
}
