#pragma once

#include <QString>
#include <QStringList>

// A count with its noun in the number it takes: "1 device", "2 devices", "0 devices".
QString countText(long long count, const char *one, const char *many);

// Items as a sentence lists them: "a", "a and b", "a, b and c".
QString andList(const QStringList &items);
