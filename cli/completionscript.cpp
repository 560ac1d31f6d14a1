// Writes the bash completion from its template, with the values of varnel-scan's options taken
// from the option table, so the shell offers what the parser takes. With --table it prints the
// table instead, a line per option (name, then flag, free, word, list or file, then the words),
// for the test that checks the completion against it.
//
//   varnel-scan-completion TEMPLATE OUTPUT
//   varnel-scan-completion --table

#include "optiontable.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

// The template's line that the options' cases take the place of.
const QString casesLine = QStringLiteral("    @VARNEL_SCAN_VALUES@\n");

QString kindWord(const ScanOption &option)
{
    switch (option.completion) {
    case ValueCompletion::Word:
        return QStringLiteral("word");
    case ValueCompletion::WordList:
        return QStringLiteral("list");
    case ValueCompletion::FileName:
        return QStringLiteral("file");
    case ValueCompletion::Nothing:
        break;
    }
    return *option.argument ? QStringLiteral("free") : QStringLiteral("flag");
}

// The case of the completion's value switch for each option whose value it can offer.
QString valueCases()
{
    QString cases;
    for (const ScanOption &option : scanOptionTable()) {
        const QString label =
            QStringLiteral("    varnel-scan:%1) ").arg(QLatin1String(option.name));
        const QString words = completionWords(option).join(QLatin1Char(' '));
        switch (option.completion) {
        case ValueCompletion::Word:
            cases += label +
                     QStringLiteral("mapfile -t COMPREPLY < <(compgen -W \"%1\" -- \"$cur\") ;;\n")
                         .arg(words);
            break;
        case ValueCompletion::WordList:
            cases += label + QStringLiteral("_varnel_list \"$cur\" \"%1\" ;;\n").arg(words);
            break;
        case ValueCompletion::FileName:
            cases += label + QStringLiteral("_varnel_files \"$cur\" ;;\n");
            break;
        case ValueCompletion::Nothing:
            break;
        }
    }
    return cases;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "varnel-scan-completion: %s\n", message.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && QLatin1String(argv[1]) == QLatin1String("--table")) {
        QTextStream out(stdout);
        for (const ScanOption &option : scanOptionTable()) {
            out << option.name << ' ' << kindWord(option);
            for (const QString &word : completionWords(option))
                out << ' ' << word;
            out << '\n';
        }
        return 0;
    }
    if (argc != 3)
        return fail(QStringLiteral("usage: varnel-scan-completion TEMPLATE OUTPUT | --table"));

    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(input.fileName() + QLatin1String(": ") + input.errorString());
    QString script = QString::fromUtf8(input.readAll());
    if (!script.contains(casesLine))
        return fail(input.fileName() + QLatin1String(": no line ") + casesLine.trimmed());
    script.replace(casesLine, valueCases());

    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) ||
        output.write(script.toUtf8()) < 0)
        return fail(output.fileName() + QLatin1String(": ") + output.errorString());
    return 0;
}
