#include "tableroom.h"

#include <QDialog>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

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
    const QScreen *screen = dialog->screen();
    // The frame the window system puts around the dialog is not part of its height.
    const int room = screen ? screen->availableGeometry().height() * 9 / 10 : dialog->height();
    dialog->resize(dialog->width(),
                   std::min(dialog->height() + missing, std::max(room, dialog->height())));
}
