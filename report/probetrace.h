#pragma once

#include "scan/exchange/exchangerecord.h"

#include <QFile>
#include <QString>

#include <chrono>
#include <functional>

// A probe in one line of text, for example
// "0.512 ttyUSB0 9600,8,none,1 17 sent 11 03 00 01 00 02 97 5b, got 11 83 02 c1 34: exception 02";
// in ASCII the frames as their characters: sent ":110300010002E9\x0d\x0a", got ...
// secondsSinceStart: when the request went out.
QString probeTraceLine(double secondsSinceStart, const QString &port, const ExchangeRecord &record);

// Where the trace of a run goes: a file written line by line, so that what was traced survives
// an interrupted run, or the console's stderr.
class ProbeTrace
{
public:
    // toStderr: where a line goes when the trace is "-".
    explicit ProbeTrace(std::function<void(const QString &)> toStderr);

    // "-" for stderr, else a file, made anew. false with *error when it cannot be written.
    bool open(const QString &path, QString *error);
    // false when the line could not be written to the file, with errorString() saying why.
    bool write(const QString &port, const ExchangeRecord &record);
    QString errorString() const;

private:
    std::function<void(const QString &)> toStderr;
    QFile file;
    bool useStderr = false;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
