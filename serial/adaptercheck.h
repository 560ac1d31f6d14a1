#pragma once

#include "linename.h"

#include <QString>

#include <chrono>

// What can be learnt of a line without scanning it: its driver and adapter as the system
// describes them, and, with the port held for a moment, the kernel's RS-485 mode and the modem
// lines. Nothing is written to the line.
struct AdapterCheck
{
    enum class Line
    {
        // A tty with a device behind it.
        Serial,
        // A pseudo-terminal: another program's end, no adapter, no modem lines.
        PseudoTerminal,
        // A line behind a device server, or a Modbus TCP server: nothing of it is local.
        Remote,
        // No device of that name.
        Missing
    };
    Line line = Line::Missing;
    // The device's path as messages show it; a remote name's text.
    QString devicePath;
    // "ttyUSB0"; empty where the system has no tty name.
    QString ttyName;

    // The tty's driver ("ftdi_sio", "cp210x", "cdc_acm", "serial8250"); empty when unknown.
    QString driver;
    bool usb = false;
    QString vendorId;
    QString productId;
    QString manufacturer;
    QString product;
    QString serialNumber;
    // An FTDI adapter's latency timer in ms, and its file; -1 where there is none.
    int latencyTimerMs = -1;
    QString latencyTimerPath;

    // Whether the port could be held for the checks that need it open, else why not.
    bool opened = false;
    QString openError;
    // The kernel's RS-485 mode: empty when the driver has one, else why not.
    QString rs485Missing;
    bool rs485Enabled = false;
    bool rtsOnSend = false;
    bool rtsAfterSend = false;
    bool rxDuringTx = false;
    int rs485DelayBeforeMs = 0;
    int rs485DelayAfterMs = 0;
    // The modem lines as the port was held; modemLinesKnown false where it has none.
    bool modemLinesKnown = false;
    bool rts = false;
    bool dtr = false;
    bool cts = false;
    bool dsr = false;
    bool dcd = false;
    bool ri = false;
};

// Checks the line of this name. sysfsRoot is where the system's device tree is ("/sys").
AdapterCheck checkAdapter(const LineName &name, const QString &sysfsRoot);

// Sets an FTDI adapter's latency timer to ms; empty, or why it could not be set.
QString setLatencyTimer(const AdapterCheck &check, int ms);

// What a USB adapter whose latency cannot be read is allowed: an FTDI's default latency timer is
// 16 ms, and other USB-serial drivers hand over what came in chunks of a few milliseconds.
constexpr std::chrono::milliseconds UsbDeliveryLatency{20};

// How long the adapter behind the tty of this name ("ttyUSB0") may hold received bytes before it
// delivers them: its latency timer where it has one, UsbDeliveryLatency for any other USB
// adapter, nothing for a UART on the board. On Windows, which keeps this in its device manager,
// always UsbDeliveryLatency.
std::chrono::milliseconds deliveryLatency(const QString &ttyName, const QString &sysfsRoot);

// The system's device tree.
QString systemSysfsRoot();
