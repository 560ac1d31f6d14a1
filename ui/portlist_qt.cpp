/*
 * Takes the port names from QSerialPortInfo in its order; without ports the list is empty.
 */
#include "portlist.h"

#include <QSerialPortInfo>

QStringList availablePortNames()
{
    QStringList names;
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &port : ports)
        names << port.portName();
    return names;
}
