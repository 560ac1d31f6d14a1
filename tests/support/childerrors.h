#pragma once

#include <QByteArray>
#include <QDebug>
#include <QProcess>
#include <QString>

// What a child program has written to stderr. A sanitizer's report among it is also printed
// with the test's own output: under a sanitizer, a child that fails shows to the test only as
// the sanitizer's exit code (66 under ThreadSanitizer) or as a crash, which says nothing of why.
inline QByteArray readChildErrors(QProcess &process)
{
    const QByteArray errors = process.readAllStandardError();
    if (errors.contains("Sanitizer") || errors.contains("runtime error:"))
        qWarning().noquote() << process.program() << "reported:\n"
                             << QString::fromLocal8Bit(errors);
    return errors;
}
