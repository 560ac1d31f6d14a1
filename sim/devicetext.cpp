/*
 * Cuts the device text at its separators, then converts the pieces from left to right and stops at
 * the first bad one. Values wait in locals until every check has passed, so a late failure cannot
 * leave the device half written. Each refusal goes through one helper, whose false the parser
 * hands straight back.
 */
#include "devicetext.h"

#include <QStringList>

namespace {

constexpr int MaxSpeed = 4000000;

// One arg call fills both places, so a "%2" typed in the device text is not mistaken for a
// placeholder. error must not be null.
bool fail(QString *error, const QString &text, const QString &why)
{
    *error = QStringLiteral("bad device \"%1\": %2").arg(text, why);
    return false;
}

} // namespace

bool parseDeviceText(const QString &text, SimDevice *device, QString *error)
{
    const QStringList halves = text.split(QLatin1Char('@'));
    QStringList settings =
        halves.size() == 2 ? halves.at(1).split(QLatin1Char(',')) : QStringList();
    // A delay of its own follows the stop bits: 17@9600,8,N,1:700.
    const QStringList stopAndDelay =
        settings.isEmpty() ? QStringList() : settings.last().split(QLatin1Char(':'));
    // A missing or second @ leaves settings empty, so it is refused here too; past this check,
    // first() and at(0) to at(3) are in range.
    if (settings.size() != 4 || stopAndDelay.size() > 2)
        return fail(error, text,
                    QStringLiteral("expected ADDR@SPEED,DATABITS,PARITY,STOPBITS[:DELAY] "
                                   "such as 17@19200,8,E,1"));
    settings.last() = stopAndDelay.first();

    // Each toInt overwrites ok, so it has to be tested before the next conversion.
    bool ok = false;
    const int address = halves.at(0).trimmed().toInt(&ok);
    if (!ok || address < 1 || address > 255)
        return fail(error, text, QStringLiteral("slave address must be 1 to 255"));

    const int speed = settings.at(0).trimmed().toInt(&ok);
    if (!ok || speed < 1 || speed > MaxSpeed)
        return fail(error, text, QStringLiteral("speed must be 1 to %1 baud").arg(MaxSpeed));

    const int dataBits = settings.at(1).trimmed().toInt(&ok);
    if (!ok || (dataBits != 7 && dataBits != 8))
        return fail(error, text, QStringLiteral("data bits must be 7 or 8"));

    const QString parityText = settings.at(2).trimmed().toUpper();
    Parity parity = Parity::None;
    if (parityText == QLatin1String("O"))
        parity = Parity::Odd;
    else if (parityText == QLatin1String("E"))
        parity = Parity::Even;
    else if (parityText != QLatin1String("N"))
        return fail(error, text, QStringLiteral("parity must be N, O or E"));

    const int stopBits = settings.at(3).trimmed().toInt(&ok);
    if (!ok || (stopBits != 1 && stopBits != 2))
        return fail(error, text, QStringLiteral("stop bits must be 1 or 2"));

    // A colon with nothing after it, as in 17@9600,8,N,1:, is refused, since an empty string does
    // not convert.
    int replyDelayMs = device->replyDelayMs;
    if (stopAndDelay.size() == 2) {
        replyDelayMs = stopAndDelay.at(1).trimmed().toInt(&ok);
        if (!ok || replyDelayMs < 0 || replyDelayMs > MaxReplyDelayMs)
            return fail(error, text,
                        QStringLiteral("delay must be 0 to %1 ms").arg(MaxReplyDelayMs));
    }

    device->address = address;
    device->replyDelayMs = replyDelayMs;
    device->settings =
        LineSettings{speed, dataBits, parity, stopBits == 2 ? StopBits::Two : StopBits::One};
    return true;
}
