#pragma once

#include <QString>

class QLabel;
class QMessageBox;
class QWidget;

// Texts that carry what a user or a device supplied (a port's name, a file's path, the system's
// reason, what a device says of itself) are shown as their characters. Qt would take a text that
// looks like markup for rich text: a port named <b>x</b> would show as a bold x.
QLabel *plainLabel(const QString &text, QWidget *parent);

// The box's text and its informative text, once both are set.
void showPlainText(QMessageBox *box);
