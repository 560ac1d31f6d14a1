#pragma once

#include <QString>

// A count with its noun in the number it takes: "1 device", "2 devices", "0 devices".
QString countText(long long count, const char *one, const char *many);
