#pragma once

#include <QStringList>

// The names of the serial ports the system has, as the port box lists them: "ttyUSB0", "COM3".
QStringList availablePortNames();
