#pragma once

#include "scan/map/registermap.h"

#include <QWidget>

class QTableWidget;

// What the registers a map read may mean as numbers: a row per register, with its table, its
// address, the word as it came and the reading that starts there (type, order, value), which the
// second register of a 32-bit reading has none of. The readings are a guess from the words
// (registervalues.h), said so above the table.
class RegisterValuesView : public QWidget
{
    Q_OBJECT

public:
    explicit RegisterValuesView(QWidget *parent = nullptr);

    // The registers of one more table, after those shown; a table of bits adds none.
    void addTable(const TableMap &map);
    void clear();

private:
    QTableWidget *rows;
};
