/*
 * Fixes the text format of labels and message boxes, overriding Qt's default of detecting markup.
 */
#include "plaintext.h"

#include <QLabel>
#include <QMessageBox>

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void showPlainText(QMessageBox *box)
{
    box->setTextFormat(Qt::PlainText);
}
