#pragma once

#include "scanoptions.h"

#include <QString>
#include <QStringList>

#include <vector>

// The part of the help an option is listed in; the help's prose places each part.
enum class HelpSection
{
    LineSettings,
    ReadRequest,
    BeforeScan,
    AfterFind,
    Output,
    Listening
};

// What the shell's completion offers for an option's value.
enum class ValueCompletion
{
    Nothing,
    // One of the words.
    Word,
    // A comma-separated list of the words.
    WordList,
    FileName
};

// What an option's value does to the run; false with *error naming the option when the value
// is not valid. A flag's value is empty.
using ApplyOption = bool (*)(const QString &option, const QString &value, ScanOptions *options,
                             QString *error);

// One option of varnel-scan: how it is written, what it does, how the help lists it and how the
// shell completes its value.
struct ScanOption
{
    QString name;
    // A one-letter spelling, answered only as a whole argument: "-h".
    QString shortName;
    // What the help calls its value ("LIST"); empty for a flag.
    QString argument;
    HelpSection section = HelpSection::Output;
    // Its lines in the help, wrapped to the help's width.
    QString help;
    // Options that answer at once, whatever else is on the line (--help, --version).
    CommandLine::Action answer = CommandLine::Action::Scan;
    // Only a scan sends, or does before and while it sends: a listener takes none of these.
    bool scanOnly = false;
    // Taken once every PORT is known, as what it allows depends on their kinds.
    bool afterPorts = false;
    ApplyOption apply = nullptr;
    ValueCompletion completion = ValueCompletion::Nothing;
    QStringList words;
};

// Every option, in the order the help lists those of one section and a listener's refusal
// names the first given.
const std::vector<ScanOption> &scanOptionTable();

// The option of that long name; none for another name.
const ScanOption *findScanOption(const QString &name);
