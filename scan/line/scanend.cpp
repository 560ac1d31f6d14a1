#include "scanend.h"

#include "counttext.h"

bool endedWell(const ScanEnd &end)
{
    return end.state != ScanEnd::State::NotOpened && end.state != ScanEnd::State::Lost;
}

QString scanEndWord(ScanEnd::State state)
{
    switch (state) {
    case ScanEnd::State::Done:
        return QStringLiteral("done");
    case ScanEnd::State::Stopped:
        return QStringLiteral("stopped");
    case ScanEnd::State::Lost:
        return QStringLiteral("lost");
    case ScanEnd::State::NotOpened:
        return QStringLiteral("not opened");
    case ScanEnd::State::HeldBack:
        return QStringLiteral("held back");
    }
    return QString();
}

void ScanEnd::noteGarbled(int address, const LineSettings &settings)
{
    // A plan visits each address at each setting once in a row, so a repeat is the last entry.
    if (!garbled.empty()) {
        GarbledAnswers &last = garbled.back();
        if (last.address == address && last.settings.speed == settings.speed &&
            last.settings.dataBits == settings.dataBits &&
            last.settings.parity == settings.parity &&
            last.settings.stopBits == settings.stopBits) {
            ++last.probes;
            return;
        }
    }
    garbled.push_back({address, settings, 1});
}

QString refusedSettingsText(int refused, int total, const QString &reason)
{
    return QStringLiteral("%1 of %2 skipped, the line refused %3 settings (%4)")
        .arg(refused)
        .arg(countText(total, "combination", "combinations"),
             refused == 1 ? QStringLiteral("its") : QStringLiteral("their"), reason);
}
