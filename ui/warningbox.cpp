#include "warningbox.h"

#include "plaintext.h"

#include <QCoreApplication>
#include <QMessageBox>

void showWarning(QWidget *parent, const QString &text, const QString &reason)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("MainWindow", "Warning!!!"),
                    text, QMessageBox::NoButton, parent);
    box.setDefaultButton(
        box.addButton(QCoreApplication::translate("MainWindow", "OK"), QMessageBox::ActionRole));
    box.setInformativeText(reason);
    showPlainText(&box);
    box.exec();
}
