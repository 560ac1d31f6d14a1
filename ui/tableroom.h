#pragma once

class QDialog;
class QTableWidget;

// The height a table needs to show rows rows whole, with its header and frame, and a
// horizontal scroll bar when its columns are wider than it is.
int tableHeightFor(const QTableWidget *table, int rows);

// Grows dialog so that table shows every row without scrolling, as far as the screen it is on
// leaves room; a table too long for the screen scrolls. It is never shrunk, and the user can
// resize it afterwards.
void growToShowAllRows(QDialog *dialog, QTableWidget *table);
