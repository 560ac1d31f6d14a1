#pragma once

#include <QSize>

class QDialog;
class QTableWidget;
class QWidget;

// The room a dialog of widget's may take on the screen widget is on, short of the frame the
// window system puts around it.
QSize screenRoom(const QWidget *widget);

// The height a table needs to show rows rows whole, with its header and frame, and a
// horizontal scroll bar when its columns are wider than it is.
int tableHeightFor(const QTableWidget *table, int rows);

// Grows dialog so that table shows every row without scrolling, as far as the screen it is on
// leaves room; a table too long for the screen scrolls. It is never shrunk, and the user can
// resize it afterwards.
void growToShowAllRows(QDialog *dialog, QTableWidget *table);
