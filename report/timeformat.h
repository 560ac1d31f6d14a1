#pragma once

#include <QString>

// Hours, minutes and seconds, two digits each at least: 3661 gives "01:01:01", 360000 gives
// "100:00:00". The time left and the estimate of a scan are shown this way.
QString formatDuration(unsigned int seconds);
