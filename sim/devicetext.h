#pragma once

#include "bus.h"

#include <QString>

// Reads a device written as ADDR@SPEED,DATABITS,PARITY,STOPBITS[:DELAY], for example
// 17@19200,8,E,1 (parity N, O or E; one or two stop bits), or 17@19200,8,E,1:700 for a device
// that takes 700 ms to reply. On bad input gives false and says in *error what is wrong; *device
// is then unchanged. Without a delay of its own the reply delay is left as it was.
bool parseDeviceText(const QString &text, SimDevice *device, QString *error);
