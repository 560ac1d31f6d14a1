#include "tableroom.h"

#include <QDialog>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

QSize screenRoom(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return screen->availableGeometry().size() * 9 / 10;
}

int tableHeightFor(const QTableWidget *table, int rows)
{
    const QHeaderView *header = table->horizontalHeader();
    const int scrollBar = header->length() > table->viewport()->width()
                              ? table->horizontalScrollBar()->sizeHint().height()
                              : 0;
    return 2 * table->frameWidth() + header->sizeHint().height() +
           rows * table->verticalHeader()->defaultSectionSize() + scrollBar;
}

void growToShowAllRows(QDialog *dialog, QTableWidget *table)
{
    table->resizeRowsToContents();
    const int needed = tableHeightFor(table, 0) + table->verticalHeader()->length();
    const int missing = needed - table->height();
    if (missing <= 0)
        return;
    const int room = screenRoom(dialog).height();
    dialog->resize(dialog->width(),
                   std::min(dialog->height() + missing, std::max(room, dialog->height())));
}
