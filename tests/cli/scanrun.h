#pragma once

// The real varnel-scan run to its end, for the command line's tests: VARNEL_SCAN_PATH is the
// program the build made.
#include "support/childerrors.h"
#include "support/scansummary.h"

#include <QProcess>
#include <QString>
#include <QStringList>

struct ScanRun
{
    // -1 when the program did not end by itself within the bound.
    int exitCode = -1;
    QString out;
    // stderr without the lines that say what each line's scan came to, which are in summaries.
    QString err;
    QStringList summaries;
    // stderr's notes on how fast the devices found replied, also left out of err.
    QStringList replyTimeNotes;
};

// The bound is only reached when something is broken; it allows for a loaded machine.
inline ScanRun runScan(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(VARNEL_SCAN_PATH), arguments, QIODevice::ReadOnly);
    ScanRun run;
    const bool finished = process.waitForFinished(180000);
    // A sanitizer's report of a child that failed is shown, not only its exit code.
    run.err = QString::fromLocal8Bit(readChildErrors(process));
    run.summaries = takeScanSummaries(&run.err, &run.replyTimeNotes);
    if (!finished || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    return run;
}
