#include "serialport.h"

std::unique_ptr<SerialPort> createSerialPort(const QString &)
{
    return createSystemSerialPort();
}
