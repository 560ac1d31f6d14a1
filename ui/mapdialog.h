#pragma once

#include "scan/map/mappeddevice.h"
#include "scan/map/mapthread.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class RegisterValuesView;

// Maps what one found device holds, on a worker thread of its own: the user picks the tables and
// the range of protocol addresses and is told beforehand how many requests and how long it takes
// at most; then a progress bar, and the readable ranges of each table in a table, with the
// addresses that got no answer and how a search ended when it did not end done, and below it the
// registers read, each with the reading that starts there. Stop and closing
// end the mapping at once, keeping what was found; the dialog goes away once its worker has.
class MapDialog : public QDialog
{
    Q_OBJECT

public:
    // target: the device, its time-out and the read it answered; the tables and the range are
    // the user's to choose.
    MapDialog(const MapTarget &target, QWidget *parent = nullptr);

    void done(int result) override;

    // Writes the map as csv to path, what "Save as CSV…" does with the file the user chose. A
    // write that fails says so in a box, with the system's reason, and leaves the file as it was
    // and the map in the dialog; false then.
    bool saveCsv(const QString &path);

signals:
    // A map was made, whole or cut short, of at least one table.
    void deviceMapped(const MappedDevice &device);

private:
    // The plan as the dialog's choices make it.
    MapTarget chosenTarget() const;
    // Before a map: how much the choices cost at most, or why they cannot be mapped.
    void showEstimate();
    void startMapping();
    void showProgress(const MapProgress &progress);
    void addTable(const TableMap &map);
    void showResult(const LineMap &result);
    void setChoicesEnabled(bool enabled);
    void copyResult();
    void chooseCsvFile();
    // Sizes the dialog to show its content whole, the table with its eight rows, as far as the
    // screen it is on leaves room: on a small screen the table shows fewer, and the content
    // scrolls when even that does not fit.
    void fitToScreen(QWidget *content);
    // What the line and the tables' searches came to, in the window's words.
    QString outcomeText(const LineMap &result) const;
    QString endText(TableMap::End end) const;

    MapTarget plan;
    MapThread *worker = nullptr;
    std::vector<QCheckBox *> tableBoxes;
    QSpinBox *rangeFrom;
    QSpinBox *rangeTo;
    QLabel *status;
    QProgressBar *progress;
    QTableWidget *tables;
    RegisterValuesView *values;
    QPushButton *mapButton;
    QPushButton *stopButton;
    QPushButton *copyButton;
    QPushButton *saveButton;
    // The map being made or last made, the target it was made of, and what Copy puts on the
    // clipboard once it is done.
    MapTarget mapped;
    LineMap result;
    QString resultText;
};
