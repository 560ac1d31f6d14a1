#pragma once

#include "bus.h"

#include <QString>

// Reads a device written as ADDR@SPEED,DATABITS,PARITY,STOPBITS, for example 17@19200,8,E,1
// (parity N, O or E; one or two stop bits). On bad input gives false and says in *error what is
// wrong; *device is then unchanged. The reply delay is left as it was.
bool parseDeviceText(const QString &text, SimDevice *device, QString *error);
