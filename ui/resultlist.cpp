#include "resultlist.h"

#include "report/escapedtext.h"
#include "report/resultline.h"
#include "scan/device/founddevice.h"

#include <QFont>
#include <QListWidget>

void appendResult(QListWidget *list, const FoundDevice &device, const QByteArray &probe)
{
    const QString line = resultLine(device);
    const int row = list->count();
    list->insertItem(row, line);
    QListWidgetItem *item = list->item(row);
    // A line longer than the list is wide (a long port name) can still be read whole.
    item->setToolTip(line);
    item->setData(DeviceRole, QVariant::fromValue(device));
    item->setData(ProbeRole, probe);
}

void markFraming(QListWidget *list, const FoundDevice &device)
{
    for (int row = list->count() - 1; row >= 0; --row) {
        QListWidgetItem *item = list->item(row);
        const QVariant listed = item->data(DeviceRole);
        if (!listed.canConvert<FoundDevice>())
            continue;
        const FoundDevice shown = listed.value<FoundDevice>();
        if (shown.port.text == device.port.text && shown.address == device.address &&
            shown.speed == device.speed && shown.dataBits == device.dataBits &&
            shown.parity == device.parity && shown.stopBits == device.stopBits) {
            const QString line = resultLine(device);
            item->setText(line);
            item->setToolTip(line);
            item->setData(DeviceRole, QVariant::fromValue(device));
            return;
        }
    }
}

void appendNote(QListWidget *list, const QString &text)
{
    // A note repeats port names and the system's words.
    const QString shown = escapedText(text);
    auto *note = new QListWidgetItem(shown);
    note->setData(NoteRole, true);
    note->setFlags(Qt::NoItemFlags);
    QFont italic = list->font();
    italic.setItalic(true);
    note->setFont(italic);
    note->setToolTip(shown);
    list->addItem(note);
}

QString resultText(const QListWidget *list, bool selectedOnly)
{
    QString text;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        if (item->data(NoteRole).toBool())
            continue;
        if (!selectedOnly || item->isSelected())
            text += item->text() + QLatin1Char('\n');
    }
    return text;
}
