#include "scanhelp.h"

#include "optiontable.h"
#include "scanhelpprose.h"

#include <utility>

namespace {

// An option's help starts in this column, and each further line of it is indented to it.
constexpr int HelpColumn = 21;

// The line of the prose that each section's options take the place of.
const std::pair<HelpSection, const char *> placeholders[] = {
    {HelpSection::LineSettings, "<<line settings>>\n"},
    {HelpSection::ReadRequest, "<<read request>>\n"},
    {HelpSection::BeforeScan, "<<before the scan>>\n"},
    {HelpSection::AfterFind, "<<after a find>>\n"},
    {HelpSection::Output, "<<output>>\n"},
    {HelpSection::Listening, "<<listening>>\n"},
};

// "  --count N          number of coils ...", and the help's further lines beneath.
QString entry(const ScanOption &option)
{
    QString names = QStringLiteral("  ");
    if (*option.shortName)
        names += QLatin1String(option.shortName) + QLatin1String(", ");
    names += QLatin1String(option.name);
    if (*option.argument)
        names += QLatin1Char(' ') + QLatin1String(option.argument);
    const QString indent(HelpColumn, QLatin1Char(' '));
    return names.leftJustified(HelpColumn - 1) + QLatin1Char(' ') +
           QString::fromLatin1(option.help)
               .split(QLatin1Char('\n'))
               .join(QLatin1Char('\n') + indent) +
           QLatin1Char('\n');
}

} // namespace

QString helpText()
{
    QString text = QString::fromUtf8(scanHelpProse);
    for (const auto &[section, placeholder] : placeholders) {
        QString entries;
        for (const ScanOption &option : scanOptionTable()) {
            if (option.section == section)
                entries += entry(option);
        }
        text.replace(QLatin1String(placeholder), entries);
    }
    return text;
}
