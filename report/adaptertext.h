#pragma once

#include "serial/adaptercheck.h"

#include <QString>

// varnel-scan --check's report on one line, a line per finding, with the advice that fits.
QString adapterCheckText(const LineName &line, const AdapterCheck &check);

// What --set-latency did: the new value and the old, and how to keep it across re-plugging.
QString latencySetText(const QString &portName, int oldMs, int newMs);
