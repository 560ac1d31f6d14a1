#include "linesettingsdialog.h"

#include "serial/serialport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

int itemData(DirectionControl control)
{
    return static_cast<int>(control);
}

int itemData(RtsLevel level)
{
    return static_cast<int>(level);
}

} // namespace

LineSettingsDialog::LineSettingsDialog(const LineDirection &direction, QWidget *parent)
    : QDialog(parent), mode(new QComboBox(this)), polarity(new QComboBox(this)),
      delayBefore(new QSpinBox(this)), delayAfter(new QSpinBox(this))
{
    setWindowTitle(tr("Line Settings"));
    mode->addItem(tr("None: the adapter switches by itself"), itemData(DirectionControl::Adapter));
    if (directionSettingsAvailable())
        mode->addItem(tr("Kernel: the Linux kernel's RS-485 mode"),
                      itemData(DirectionControl::Kernel));
    mode->addItem(tr("RTS: Varnel switches RTS around each request"),
                  itemData(DirectionControl::Rts));
    mode->setCurrentIndex(std::max(0, mode->findData(itemData(direction.control))));
    polarity->addItem(tr("High"), itemData(RtsLevel::High));
    polarity->addItem(tr("Low"), itemData(RtsLevel::Low));
    polarity->setCurrentIndex(polarity->findData(itemData(direction.whileSending)));
    for (QSpinBox *delay : {delayBefore, delayAfter}) {
        delay->setRange(0, MaxDirectionDelayMs);
        delay->setSuffix(tr(" ms"));
    }
    delayBefore->setValue(direction.delayBeforeMs);
    delayAfter->setValue(direction.delayAfterMs);

    auto *group = new QGroupBox(tr("RS-485 direction"), this);
    auto *form = new QFormLayout(group);
    form->addRow(tr("Transmitter switched by:"), mode);
    const std::pair<QString, QWidget *> ownRows[] = {{tr("RTS while sending:"), polarity},
                                                     {tr("Delay before sending:"), delayBefore},
                                                     {tr("Delay after sending:"), delayAfter}};
    for (const auto &[text, field] : ownRows) {
        auto *label = new QLabel(text, group);
        // Windows has only the driver's RTS toggle, which takes neither a polarity nor delays.
        if (directionSettingsAvailable()) {
            form->addRow(label, field);
            ownSettings << label << field;
        } else {
            label->hide();
            field->hide();
        }
    }

    auto *rtsNote = new QLabel(tr("Turning RTS around from a program takes milliseconds, so a "
                                  "fast device's first reply bytes can be lost: the kernel's "
                                  "mode or an adapter that switches by itself is better."),
                               this);
    rtsNote->setWordWrap(true);
    auto *scopeNote = new QLabel(tr("For this window's scans, Identify, Map and Listen on local "
                                    "serial lines, until the window is closed. A line whose "
                                    "driver refuses the mode is not opened, and nothing is sent "
                                    "to it."),
                                 this);
    scopeNote->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(rtsNote);
    layout->addWidget(scopeNote);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LineSettingsDialog::showChoicesForMode);
    showChoicesForMode();
}

LineDirection LineSettingsDialog::direction() const
{
    LineDirection chosen;
    chosen.control = static_cast<DirectionControl>(mode->currentData().toInt());
    if (chosen.control == DirectionControl::Adapter || !directionSettingsAvailable())
        return chosen;
    chosen.whileSending = static_cast<RtsLevel>(polarity->currentData().toInt());
    chosen.delayBeforeMs = delayBefore->value();
    chosen.delayAfterMs = delayAfter->value();
    return chosen;
}

void LineSettingsDialog::showChoicesForMode()
{
    const bool own =
        static_cast<DirectionControl>(mode->currentData().toInt()) != DirectionControl::Adapter;
    for (QWidget *widget : ownSettings)
        widget->setEnabled(own);
}
