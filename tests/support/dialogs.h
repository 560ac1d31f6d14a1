#pragma once

// What the window tests read off a dialog: a table's rows, a button by its text.

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>

// Each row's cells, apart by " | ".
inline QStringList tableRows(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells.join(" | ");
    }
    return rows;
}

inline QPushButton *button(QWidget *dialog, const QString &text)
{
    for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}
