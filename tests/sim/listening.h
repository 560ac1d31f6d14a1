#pragma once

// A listener on a line that a master polls, for the tests of both simulated lines: what it
// heard, what it should have heard, and the cases. The bus is the same in every case: devices
// 17 and 5 at the bus's settings answer; 9, at other settings, and 1, which no device has, are
// asked and stay silent.
#include "modbus/framefinder.h"
#include "modbus/traffic.h"
#include "serial/errormarks.h"
#include "serial/serialport.h"
#include "sim/devicetext.h"

#include <QtTest>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(LineSettings)

// The bus's devices, the first two at these data bits, parity and stop bits.
inline QStringList busDevices(const char *settings)
{
    return {QStringLiteral("17@19200,%1").arg(QLatin1String(settings)),
            QStringLiteral("5@19200,%1").arg(QLatin1String(settings)),
            QStringLiteral("9@19200,7,N,2")};
}

inline const std::vector<int> Asked{1, 5, 9, 17};
inline const std::vector<int> Answered{5, 17};
inline const std::vector<int> Silent{1, 9};

constexpr int IntervalMs = 20;
// About 50 polls.
constexpr int ListenMs = 1000;

// What the listener should find.
enum class Heard
{
    // Every request and reply, no error and no byte outside a frame.
    Frames,
    // No frame, and characters received with errors.
    MarkedErrors,
    // No frame.
    Garbage
};
Q_DECLARE_METATYPE(Heard)

struct Listening
{
    LineTraffic traffic;
    std::vector<HeardFrame> frames;
    int bytesRead = 0;
};

// A poll under way while the line is set up is received at the settings the line had before,
// as a UART would: let it pass, and drop what the line carried until then.
inline bool settle(SerialPort &port)
{
    QThread::msleep(5 * IntervalMs);
    return port.purgeInput();
}

// Reads for ListenMs what arrives, undoes the error marks and looks for frames.
inline Listening listen(SerialPort &port)
{
    Listening heard;
    FrameFinder finder;
    ErrorMarkDecoder decoder;
    std::vector<std::uint8_t> chunk(4096);
    std::vector<std::uint8_t> bytes(chunk.size() + 1);
    std::unique_ptr<bool[]> flags(new bool[bytes.size()]);
    QDeadlineTimer deadline(ListenMs);
    while (!deadline.hasExpired()) {
        const int waiting = port.bytesWaiting();
        if (waiting <= 0) {
            QThread::msleep(5);
            continue;
        }
        const int n = port.read(chunk.data(), int(chunk.size()));
        if (n <= 0)
            continue;
        heard.bytesRead += n;
        const std::size_t decoded =
            decoder.decode(chunk.data(), std::size_t(n), bytes.data(), flags.get());
        finder.feed(bytes.data(), flags.get(), decoded, heard.frames);
    }
    const std::size_t last = decoder.finish(bytes.data(), flags.get());
    finder.feed(bytes.data(), flags.get(), last, heard.frames);
    finder.finish(heard.frames);
    for (const HeardFrame &frame : heard.frames)
        RecordFrame(heard.traffic, frame);
    heard.traffic.counts = finder.counts();
    return heard;
}

inline QString describe(const Listening &heard)
{
    const FrameCounts &counts = heard.traffic.counts;
    return QStringLiteral("%1 bytes read: %2 frames, %3 bytes in none, %4 with errors")
        .arg(heard.bytesRead)
        .arg(counts.frames)
        .arg(counts.unstructuredBytes)
        .arg(counts.errorBytes);
}

// The checks of one expectation, as a message naming the first that fails; empty when all hold.
inline QString mismatch(const Listening &heard, Heard expected)
{
    const FrameCounts &counts = heard.traffic.counts;
    // Far fewer than the polls of ListenMs carry (about 600 bytes at the bus's settings): any
    // delivery at all passes this.
    if (heard.bytesRead < 200)
        return QStringLiteral("too little heard: ") + describe(heard);
    if (expected != Heard::Frames) {
        if (!heard.frames.empty())
            return QStringLiteral("frames heard: ") + describe(heard);
        if (expected == Heard::MarkedErrors && counts.errorBytes == 0)
            return QStringLiteral("no errors marked: ") + describe(heard);
        return QString();
    }
    if (counts.errorBytes != 0 || counts.unstructuredBytes != 0 || counts.badCrcFrames != 0)
        return QStringLiteral("not clean: ") + describe(heard);
    const TrafficSummary summary = Summarize(heard.traffic);
    if (summary.asked != Asked || summary.answered != Answered || summary.silent != Silent)
        return QStringLiteral("other slaves than the bus has: ") + describe(heard);
    return QString();
}

inline std::vector<SimDevice> simDevices(const QStringList &texts)
{
    std::vector<SimDevice> devices;
    for (const QString &text : texts) {
        SimDevice device;
        QString error;
        if (!parseDeviceText(text, &device, &error))
            qFatal("%s", qPrintable(error));
        devices.push_back(device);
    }
    return devices;
}

// A bus and a listener's settings, with what the listener should find on a pseudo-terminal,
// which shows the simulator only its speed, stop bits and odd parity flag, and in process,
// where every setting counts.
inline void listeningCases()
{
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<LineSettings>("listener");
    QTest::addColumn<Heard>("onPseudoTerminal");
    QTest::addColumn<Heard>("inProcess");

    const QStringList even = busDevices("8,E,1");
    const QStringList odd = busDevices("8,O,1");
    const QStringList none = busDevices("8,N,1");
    QTest::newRow("even bus, its settings")
        << even << LineSettings{19200, 8, Parity::Even, StopBits::One} << Heard::Frames
        << Heard::Frames;
    QTest::newRow("odd bus, its settings")
        << odd << LineSettings{19200, 8, Parity::Odd, StopBits::One} << Heard::Frames
        << Heard::Frames;
    QTest::newRow("other speed, slower")
        << even << LineSettings{9600, 8, Parity::Even, StopBits::One} << Heard::Garbage
        << Heard::Garbage;
    QTest::newRow("other speed, faster")
        << none << LineSettings{38400, 8, Parity::None, StopBits::One} << Heard::Garbage
        << Heard::Garbage;
    QTest::newRow("odd listener, even bus")
        << even << LineSettings{19200, 8, Parity::Odd, StopBits::One} << Heard::MarkedErrors
        << Heard::MarkedErrors;
    QTest::newRow("even listener, odd bus")
        << odd << LineSettings{19200, 8, Parity::Even, StopBits::One} << Heard::MarkedErrors
        << Heard::MarkedErrors;
    QTest::newRow("no parity listener, odd bus")
        << odd << LineSettings{19200, 8, Parity::None, StopBits::One} << Heard::MarkedErrors
        << Heard::MarkedErrors;
    QTest::newRow("no parity listener, even bus")
        << even << LineSettings{19200, 8, Parity::None, StopBits::One} << Heard::Frames
        << Heard::MarkedErrors;
    QTest::newRow("even listener, bus without parity")
        << none << LineSettings{19200, 8, Parity::Even, StopBits::One} << Heard::Frames
        << Heard::MarkedErrors;
    // A UART checks the first stop bit only; a pseudo-terminal hides the even parity bit, which
    // then falls where the receiver wants its stop bit.
    QTest::newRow("two stop bits, even bus")
        << even << LineSettings{19200, 8, Parity::Even, StopBits::Two} << Heard::MarkedErrors
        << Heard::Frames;
    QTest::newRow("7 data bits, bus without parity")
        << none << LineSettings{19200, 7, Parity::None, StopBits::One} << Heard::Frames
        << Heard::MarkedErrors;
}
