#pragma once

#include "scan/line/scanend.h"

#include <QString>

// "done", "stopped", "lost", "not opened" or "held back".
QString scanEndWord(ScanEnd::State state);

// What the refused combinations of a scan of total combinations mean: "9 of 12 combinations
// skipped, the line refused their settings (REASON)", with the line's reason for the first.
QString refusedSettingsText(int refused, int total, const QString &reason);
