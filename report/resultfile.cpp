/*
 * Assembles the complete csv or JSON output from the devices and whatever was read of them. For
 * csv, a first look over all devices decides which optional column groups exist, and rows lacking
 * that data are padded so that the columns line up, with the framing last. JSON needs no padding,
 * since members that were not read are left out.
 */
#include "resultfile.h"

#include "framingtext.h"
#include "identificationformat.h"
#include "mapformat.h"
#include "replytimetext.h"
#include "resultcsv.h"
#include "resultformat.h"

#include <QStringList>

#include <algorithm>

namespace {

template <typename Member> bool anyRead(const std::vector<ReadDevice> &devices, Member member)
{
    // Tests whether the optional holds a value, not what is in it: a device with an empty list of
    // tables still counts as mapped.
    return std::any_of(devices.begin(), devices.end(),
                       [member](const ReadDevice &device) { return bool(device.*member); });
}

} // namespace

QString resultCsvFile(const std::vector<ReadDevice> &devices)
{
    const bool identified = anyRead(devices, &ReadDevice::identification);
    const bool mapped = anyRead(devices, &ReadDevice::tables);
    const QString deviceHeader = identified ? identifiedCsvHeader() : csvHeader();
    // The map's columns are appended as they stand, so mapCsvColumns() has to bring its own
    // leading comma. The padding below counts on that as well.
    const QString header = mapped ? deviceHeader + mapCsvColumns() : deviceHeader;
    // No column name holds a comma.
    const auto separators = [](const QString &columns) { return columns.count(QLatin1Char(',')); };
    // A port name with a comma is quoted in its row: the empty columns are counted in headers.
    const QString identificationGap(separators(deviceHeader) - separators(csvHeader()),
                                    QLatin1Char(','));
    QStringList lines{header + csvFramingHeader()};
    for (const ReadDevice &read : devices) {
        // When no device was identified, both headers are the same and the gap is an empty string.
        const QString deviceColumns =
            read.identification
                ? identifiedCsvRow(IdentifiedDevice{read.device, *read.identification})
                : csvRow(read.device) + identificationGap;
        const QString framing = csvFramingColumn(read.device);
        // A device with an empty list of tables takes the padded branch; the loop over its rows
        // would drop it from the file.
        if (read.tables && !read.tables->empty()) {
            for (const QString &row : mapCsvRows(deviceColumns, *read.tables))
                lines << row + framing;
        } else if (mapped) {
            lines << deviceColumns + QString(separators(mapCsvColumns()), QLatin1Char(',')) +
                         framing;
        } else {
            lines << deviceColumns + framing;
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString resultJsonFile(const std::vector<ReadDevice> &devices, std::optional<WordOrder> wordOrder)
{
    if (devices.empty())
        return QStringLiteral("[]");
    QStringList objects;
    for (const ReadDevice &read : devices) {
        // The optional members are each added with a leading comma, which relies on jsonMembers()
        // coming first and never being empty.
        QString members = jsonMembers(read.device);
        if (read.identification)
            members += QStringLiteral(", ") + identificationJsonMembers(*read.identification);
        if (read.tables)
            members += QStringLiteral(", ") + mapJsonMember(*read.tables, wordOrder);
        if (read.replyTimes)
            members += QStringLiteral(", ") + replyTimesJsonMember(read.device.replies);
        objects << QStringLiteral("  {%1}").arg(members);
    }
    return QStringLiteral("[\n") + objects.join(QLatin1String(",\n")) + QStringLiteral("\n]");
}
