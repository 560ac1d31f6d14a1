/*
 * Works out how long characters occupy the wire, and compares the settings a driver reports with
 * those asked for, naming the first difference only.
 */
#include "linesettings.h"

#include <algorithm>
#include <cstdlib>

namespace {

const char *parityName(Parity parity)
{
    switch (parity) {
    case Parity::Odd:
        return "odd";
    case Parity::Even:
        return "even";
    default:
        return "no";
    }
}

} // namespace

std::chrono::microseconds transmissionTime(const LineSettings &settings, int byteCount)
{
    // Widened before the multiplication, so that a large byteCount does not overflow int.
    const long long bits = static_cast<long long>(byteCount) * bitsPerCharacter(settings);
    // 8 bytes at 9600,8,N,1 are 80 bits, so 80000000 / 9600 gives 8333, rounded down. A speed
    // below 1 counts as 1, which avoids a division by zero.
    return std::chrono::microseconds(bits * 1000000 / std::max(settings.speed, 1));
}

QString settingsNotTaken(const LineSettings &asked, const LineSettings &taken, bool compareFormat)
{
    // Times 50 tests for 2 % in whole numbers: 56000 against 57600 differs by 1600, and 80000 >
    // 57600 refuses it.
    if (std::abs(static_cast<long long>(taken.speed) - asked.speed) * 50 > asked.speed)
        return QStringLiteral("the line runs at %1 baud when asked for %2")
            .arg(taken.speed)
            .arg(asked.speed);
    if (taken.stopBits != asked.stopBits)
        return QStringLiteral("the line does not take %1 stop bit%2")
            .arg(asked.stopBits == StopBits::Two ? 2 : 1)
            .arg(asked.stopBits == StopBits::Two ? "s" : "");
    if (!compareFormat)
        return QString();
    if (taken.dataBits != asked.dataBits)
        return QStringLiteral("the line does not take %1 data bits").arg(asked.dataBits);
    if (taken.parity != asked.parity)
        return QStringLiteral("the line does not take %1 parity")
            .arg(QLatin1String(parityName(asked.parity)));
    return QString();
}
