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
    Listening,
    Rs485Direction,
    AdapterCheck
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

// When an option is taken, and what it stands for beside its value.
enum class OptionUse
{
    // By a scan and a listener alike.
    Any,
    // Only a scan sends, or does before and while it sends: a listener takes none of these.
    ScanOnly,
    // As ScanOnly, and applied once every other option and PORT is known, as what it allows
    // depends on them: the addresses on the kinds of PORT, the count on the function.
    ScanOnlyLast,
    // Answered at once, whatever else is on the line.
    ShowHelp,
    ShowVersion
};

// One option of varnel-scan, a row of the table: how it is written, what it does, how the shell
// completes its value and how the help lists it.
struct ScanOption
{
    const char *name;
    // A one-letter spelling, answered only as a whole argument ("-h"); empty for none.
    const char *shortName;
    // What the help calls its value ("LIST"); empty for a flag.
    const char *argument;
    OptionUse use;
    // None for the options that are answered at once.
    ApplyOption apply;
    ValueCompletion completion;
    // The words the shell offers, apart by spaces.
    const char *words;
    HelpSection section;
    // Its lines in the help, wrapped to the help's width.
    const char *help;
};

// Every option, in the order the help lists those of one section and a listener's refusal
// names the first given.
const std::vector<ScanOption> &scanOptionTable();

// The option of that long name; none for another name.
const ScanOption *findScanOption(const QString &name);

QStringList completionWords(const ScanOption &option);
