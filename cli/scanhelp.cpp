#include "scanhelp.h"

#include "optiontable.h"
#include "scanhelpprose.h"

namespace {

// An option's help starts in this column, and each further line of it is indented to it.
constexpr int HelpColumn = 21;

// The line of the prose that each section's options take the place of.
QString placeholder(HelpSection section)
{
    switch (section) {
    case HelpSection::LineSettings:
        return QStringLiteral("<<line settings>>\n");
    case HelpSection::ReadRequest:
        return QStringLiteral("<<read request>>\n");
    case HelpSection::BeforeScan:
        return QStringLiteral("<<before the scan>>\n");
    case HelpSection::AfterFind:
        return QStringLiteral("<<after a find>>\n");
    case HelpSection::Output:
        return QStringLiteral("<<output>>\n");
    case HelpSection::Listening:
        return QStringLiteral("<<listening>>\n");
    }
    return QString();
}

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
    for (const HelpSection section :
         {HelpSection::LineSettings, HelpSection::ReadRequest, HelpSection::BeforeScan,
          HelpSection::AfterFind, HelpSection::Output, HelpSection::Listening}) {
        QString entries;
        for (const ScanOption &option : scanOptionTable()) {
            if (option.section == section)
                entries += entry(option);
        }
        text.replace(placeholder(section), entries);
    }
    return text;
}
