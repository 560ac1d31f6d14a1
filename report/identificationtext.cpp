/*
 * Turns an identification into words and readable bytes. printableRuns() finds the stretches of
 * text in a value; quotedBytes() and serverIdText() build on it, the first mixing text and hex in
 * place, the second giving all the hex and then the text. partEndWords() says why a part broke
 * off, and its empty result means the part was read to its end, which identificationLines() relies
 * on to choose between data and reason.
 */
#include "identificationtext.h"

#include <QStringList>

#include <iterator>
#include <utility>

namespace {

// Space to tilde. DEL and everything from 0x80 up count as unprintable, so quoted text is plain
// ASCII.
bool printable(std::uint8_t byte)
{
    return byte >= 0x20 && byte < 0x7F;
}

QString hexByte(std::uint8_t byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0'));
}

// The runs of printable bytes of at least minimum length, each with where it starts.
std::vector<std::pair<std::size_t, std::size_t>>
printableRuns(const std::vector<std::uint8_t> &bytes, std::size_t minimum)
{
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = at;
        while (end < bytes.size() && printable(bytes[end]))
            ++end;
        // The second test keeps out runs of no length, which a minimum of 0 would let through.
        if (end - at >= minimum && end > at)
            runs.emplace_back(at, end - at);
        // At an unprintable byte end equals at, and without the step of one the loop would stand
        // still. With 0a 41 42 00 and a minimum of 2, at goes 0, 1, 3, 4 and the one run is start
        // 1, length 2.
        at = end > at ? end : at + 1;
    }
    return runs;
}

QString quoted(const std::vector<std::uint8_t> &bytes, std::size_t at, std::size_t length)
{
    QString text = QStringLiteral("\"");
    for (std::size_t i = at; i < at + length; ++i) {
        const char c = static_cast<char>(bytes[i]);
        // Unescaped, a quote in the value would read as the end of the run: a"b becomes "a\"b".
        if (c == '"' || c == '\\')
            text += QLatin1Char('\\');
        text += QLatin1Char(c);
    }
    return text + QLatin1Char('"');
}

QString objectsText(const DeviceIdentification &identification)
{
    QStringList objects;
    for (const DeviceIdObject &object : identification.objects)
        objects << deviceIdObjectName(object.id) + QLatin1Char(' ') + quotedBytes(object.value);
    return objects.join(QLatin1String(", "));
}

} // namespace

QString deviceIdObjectName(int id)
{
    // The object id is the index, so the order is fixed.
    static const char *const names[] = {
        "VendorName",  "ProductCode", "MajorMinorRevision",  "VendorUrl",
        "ProductName", "ModelName",   "UserApplicationName",
    };
    if (id >= 0 && id < static_cast<int>(std::size(names)))
        return QLatin1String(names[id]);
    // Two digits at least: id 7 reads "Object 0x07".
    return QStringLiteral("Object 0x%1").arg(id, 2, 16, QLatin1Char('0'));
}

QString quotedBytes(const std::vector<std::uint8_t> &bytes)
{
    if (bytes.empty())
        return QStringLiteral("\"\"");
    QStringList parts;
    std::size_t at = 0;
    // A minimum of 1 puts each printable byte in a run, so whatever stands outside the quotes is
    // hex. For 00 41 43 ff the run is start 1, length 2: the inner loop writes 00, then "AC"
    // follows, at becomes 3, and the loop after this one writes ff.
    for (const auto &[start, length] : printableRuns(bytes, 1)) {
        for (; at < start; ++at)
            parts << hexByte(bytes[at]);
        parts << quoted(bytes, start, length);
        at = start + length;
    }
    for (; at < bytes.size(); ++at)
        parts << hexByte(bytes[at]);
    return parts.join(QLatin1Char(' '));
}

QString plainBytes(const std::vector<std::uint8_t> &bytes)
{
    // One unprintable byte puts the whole value in the quoted form. A value that is all printable
    // comes back without quotes, and a quote or backslash in it is not escaped.
    for (const std::uint8_t byte : bytes) {
        if (!printable(byte))
            return quotedBytes(bytes);
    }
    return QString::fromLatin1(reinterpret_cast<const char *>(bytes.data()),
                               static_cast<int>(bytes.size()));
}

QString serverIdText(const std::vector<std::uint8_t> &payload)
{
    QStringList hex;
    for (const std::uint8_t byte : payload)
        hex << hexByte(byte);
    QStringList texts;
    // A lone printable byte shows in the hex only: 0a 41 00 gets no bracketed text. The runs are
    // repeated from the hex, not taken out of it.
    for (const auto &[start, length] : printableRuns(payload, 2))
        texts << quoted(payload, start, length);
    QString text = hex.join(QLatin1Char(' '));
    if (!texts.isEmpty())
        text += QStringLiteral(" (%1)").arg(texts.join(QLatin1String(", ")));
    return text;
}

QString replyFaultWords(ReplyFault fault)
{
    // There is no default label, so a compiler can warn when a fault is added to the enum but not
    // here. None ends in the empty string below.
    switch (fault) {
    case ReplyFault::None:
        break;
    case ReplyFault::WrongFunction:
        return QStringLiteral("another function");
    case ReplyFault::Truncated:
        return QStringLiteral("cut short");
    case ReplyFault::TrailingBytes:
        return QStringLiteral("bytes beyond its end");
    case ReplyFault::WrongMeiType:
        return QStringLiteral("a MEI type other than 0e");
    case ReplyFault::WrongReadCode:
        return QStringLiteral("a read code not asked for");
    case ReplyFault::BadMoreFollows:
        return QStringLiteral("\"more follows\" neither 00 nor ff");
    case ReplyFault::ObjectsMissing:
        return QStringLiteral("fewer objects than its count");
    case ReplyFault::ObjectCut:
        return QStringLiteral("an object runs past its end");
    case ReplyFault::NextObjectNotGrowing:
        return QStringLiteral("the next object id does not grow");
    case ReplyFault::ObjectRepeated:
        return QStringLiteral("an object repeated");
    case ReplyFault::EndlessPaging:
        return QStringLiteral("\"more follows\" without end");
    }
    return QString();
}

QString partEndWords(const PartEnd &end)
{
    // A state that breaks off a reading must return words, because callers take an empty text as
    // complete.
    switch (end.state) {
    case PartEnd::State::Complete:
        break;
    case PartEnd::State::NotSupported:
        // Silence says less than exception 01: a device without the function, or a slower one.
        return end.silent ? QStringLiteral("no answer within the time-out")
                          : QStringLiteral("not supported");
    // The code is in hex: 2 reads "exception 02", 11 reads "exception 0b".
    case PartEnd::State::Exception:
        return QStringLiteral("exception %1").arg(end.exceptionCode, 2, 16, QLatin1Char('0'));
    case PartEnd::State::NoAnswer:
        return QStringLiteral("no answer");
    case PartEnd::State::Garbled:
        return QStringLiteral("garbled reply");
    case PartEnd::State::Malformed:
        return QStringLiteral("malformed reply (%1)").arg(replyFaultWords(end.fault));
    case PartEnd::State::Lost:
        return QStringLiteral("lost");
    case PartEnd::State::Stopped:
        return QStringLiteral("stopped");
    }
    return QString();
}

QStringList identificationLines(const DeviceIdentification &identification)
{
    QString objects = objectsText(identification);
    const QString stopped = partEndWords(identification.objectsEnd);
    // Objects read before a break are kept, with the reason behind them. With no objects the
    // reason stands alone, or "no objects" if the reading did reach its end.
    if (objects.isEmpty())
        objects = stopped.isEmpty() ? QStringLiteral("no objects") : stopped;
    else if (!stopped.isEmpty())
        objects += QStringLiteral("; stopped: ") + stopped;

    // Any reason takes the place of the server id, so bytes held from an incomplete reading are
    // not shown.
    QString serverId = partEndWords(identification.serverIdEnd);
    if (serverId.isEmpty())
        serverId = identification.serverId.empty() ? QStringLiteral("no bytes")
                                                   : serverIdText(identification.serverId);
    return {QStringLiteral("  identification: ") + objects,
            QStringLiteral("  server id: ") + serverId};
}
