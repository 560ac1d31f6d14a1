#include "textfile.h"

#include "plaintext.h"
#include "report/escapedtext.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QSaveFile>

bool saveTextFile(QWidget *parent, const QString &title, const QString &path, const QString &text)
{
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    QMessageBox box(
        QMessageBox::Warning, title,
        QCoreApplication::translate("TextFile", "%1 could not be written.").arg(escapedText(path)),
        QMessageBox::Ok, parent);
    box.setInformativeText(escapedLines(file.errorString()));
    showPlainText(&box);
    box.exec();
    return false;
}
