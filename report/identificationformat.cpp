/*
 * Extends the plain scan's csv row and json object with what a device said about itself. The csv
 * side looks objects up by id to fill fixed columns and gathers the rest in one field, while the
 * json side writes the objects in the order they were read. Both take their wording of names,
 * bytes and broken-off readings from identificationtext, and both give the server id only when it
 * was read to its end.
 */
#include "identificationformat.h"

#include "identificationtext.h"
#include "resultcsv.h"
#include "resultformat.h"

#include <algorithm>

namespace {

// Ids from 0 up to this have a csv column each. It must match the name columns, vendorname to
// userapplicationname, in identifiedCsvHeader().
constexpr int NamedObjects = UserApplicationNameObject + 1;

bool complete(const PartEnd &end)
{
    return end.state == PartEnd::State::Complete;
}

// Gives the first object with the id, or null when none was read. The pointer leads into
// identification.objects and holds only while that vector is unchanged.
const DeviceIdObject *objectWithId(const DeviceIdentification &identification, int id)
{
    const auto found = std::find_if(identification.objects.begin(), identification.objects.end(),
                                    [id](const DeviceIdObject &object) { return object.id == id; });
    return found == identification.objects.end() ? nullptr : &*found;
}

QString compactHex(const std::vector<std::uint8_t> &bytes)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(bytes.data()), static_cast<int>(bytes.size()))
            .toHex());
}

// Every byte as the character of that code, so a JSON reader gets the value exactly.
QString latin1(const std::vector<std::uint8_t> &bytes)
{
    return QString::fromLatin1(reinterpret_cast<const char *>(bytes.data()),
                               static_cast<int>(bytes.size()));
}

} // namespace

QString identifiedCsvHeader()
{
    // The order here must follow the order in which identifiedCsvRow() appends its fields.
    return csvHeader() +
           QStringLiteral(",vendorname,productcode,majorminorrevision,vendorurl,productname,"
                          "modelname,userapplicationname,otherobjects,identificationstopped,"
                          "serverid,serveridstopped");
}

QString identifiedCsvRow(const IdentifiedDevice &device)
{
    const DeviceIdentification &identification = device.identification;
    // csvRow() is already a run of finished fields, so it is joined as it stands and not passed
    // through csvField().
    QStringList fields{csvRow(device.device)};
    for (int id = 0; id < NamedObjects; ++id) {
        const DeviceIdObject *object = objectWithId(identification, id);
        // An object that was not read and one with an empty value look the same here.
        fields << csvField(object ? plainBytes(object->value) : QString());
    }
    QStringList others;
    for (const DeviceIdObject &object : identification.objects) {
        // Each object without a column is written with its name: id 0x80 holding 41 42 00 reads
        // Object 0x80 "AB" 00.
        if (object.id >= NamedObjects)
            others << deviceIdObjectName(object.id) + QLatin1Char(' ') + quotedBytes(object.value);
    }
    // The hex digits need no csvField(). A server id of no bytes and one that was not read both
    // leave serverid empty; serveridstopped tells them apart.
    fields << csvField(others.join(QLatin1String(", ")))
           << csvField(partEndWords(identification.objectsEnd))
           << (complete(identification.serverIdEnd) ? compactHex(identification.serverId)
                                                    : QString())
           << csvField(partEndWords(identification.serverIdEnd));
    return fields.join(QLatin1Char(','));
}

QString identificationJsonMembers(const DeviceIdentification &identification)
{
    QStringList members;
    for (const DeviceIdObject &object : identification.objects)
        members << jsonString(deviceIdObjectName(object.id)) + QStringLiteral(": ") +
                       jsonString(latin1(object.value));
    // This key cannot clash with an object's, since those begin with a capital letter.
    if (!complete(identification.objectsEnd))
        members << QStringLiteral("\"stopped\": ") +
                       jsonString(partEndWords(identification.objectsEnd));
    QString serverId;
    // When the id was not read, this text carries a second member behind the value: null,
    // "serverIdStopped": "not supported".
    if (complete(identification.serverIdEnd))
        serverId = jsonString(compactHex(identification.serverId));
    else
        serverId = QStringLiteral("null, \"serverIdStopped\": ") +
                   jsonString(partEndWords(identification.serverIdEnd));
    return QStringLiteral("\"identification\": {%1}, \"serverId\": %2")
        .arg(members.join(QLatin1String(", ")), serverId);
}
