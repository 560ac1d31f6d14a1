// The window under measurement: start-up time, memory before and after a long scan, the largest
// stall of the GUI thread's event loop while the scan runs, the time-left estimate against the
// time the scan really took, and how soon Stop ends a scan in a long wait. Prints
// "figure|value|target" lines.
//
//   windowbench LINE     (LINE: a varnel-sim line with a device at 9600 baud)
// BENCH_START_NS in the environment: the CLOCK_REALTIME nanoseconds at which the caller started
// this process.
#include "ui/globalworker.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

// A field of /proc/self/status in kilobytes, such as VmRSS or VmHWM.
long statusKb(const char *field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field)) + 1).trimmed().split(' ').first().toLong();
    return -1;
}

void figure(const char *name, const QString &value, const char *target)
{
    std::printf("%s|%s|%s\n", name, qPrintable(value), target);
}

template <typename T> T *child(QWidget &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    MainWindow window;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    window.show();
    QApplication::processEvents();

    const qint64 startNs = qEnvironmentVariable("BENCH_START_NS").toLongLong();
    if (startNs > 0) {
        const qint64 nowNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
        figure("window: process start to window shown (ms)",
               QString::number((nowNs - startNs) / 1e6, 'f', 1), "");
    }
    const long rssAtStart = statusKb("VmRSS");
    figure("window: resident memory at start (kB)", QString::number(rssAtStart), "");

    // 2 speeds x 2 stop bits x 250 addresses = 1000 probes. The form allows no time-out under
    // 500 ms; a bench build may, so a thousand probes take seconds rather than minutes.
    child<QSpinBox>(window, "spinBox_ResponseTimeout")->setMinimum(10);
    child<QSpinBox>(window, "spinBox_ResponseTimeout")->setValue(10);
    child<QCheckBox>(window, "speed19200")->setChecked(true);
    child<QCheckBox>(window, "stopbits2")->setChecked(true);
    child<QSpinBox>(window, "address_to")->setValue(250);

    // The event loop's stalls, seen as late ticks of a fast timer.
    QTimer ticker;
    QElapsedTimer sinceTick;
    qint64 worstStallMs = 0;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        worstStallMs = std::max(worstStallMs, sinceTick.restart() - ticker.interval());
    });

    // Two scans: the first settles what Qt and the C library allocate once, such as the worker
    // thread's malloc arena; the second shows whether a scan leaves anything behind.
    QElapsedTimer scanTime;
    QElapsedTimer sinceStop;
    QString estimate;
    int scansDone = 0;
    long rssAfterFirst = 0;
    auto startScan = [&] {
        sinceTick.start();
        ticker.start();
        scanTime.start();
        child<QPushButton>(window, "buttonStartScan")->click();
        estimate = child<QLabel>(window, "label_TimeLeft")->text();
    };
    QObject::connect(&pollThread, &QThread::finished, &app, [&] {
        const double seconds = scanTime.elapsed() / 1000.0;
        ticker.stop();
        if (++scansDone == 1) {
            rssAfterFirst = statusKb("VmRSS");
            figure("window: resident memory after 1000 probes (kB)", QString::number(rssAfterFirst),
                   "");
            figure("window: growth over the first scan (kB)",
                   QString::number(rssAfterFirst - rssAtStart), "");
            figure("window: largest event-loop stall during the scan (ms)",
                   QString::number(worstStallMs), "< 50 ms");
            figure("window: time left shown at start", estimate, "");
            figure("window: the scan really took (s)", QString::number(seconds, 'f', 2), "");
            figure("window: lines in the results",
                   QString::number(child<QListWidget>(window, "listWidget")->count()),
                   "3: the device, how the scan ended, how fast it replied");
            // After the queued finish has unlocked the form.
            QTimer::singleShot(0, &app, startScan);
            return;
        }
        if (scansDone == 2) {
            figure("window: growth over a second scan of 1000 probes (kB)",
                   QString::number(statusKb("VmRSS") - rssAfterFirst), "< a few hundred");
            figure("window: peak resident memory (kB)", QString::number(statusKb("VmHWM")), "");
            // A scan at the longest time-out, stopped while its first probe waits.
            QTimer::singleShot(0, &app, [&] {
                child<QSpinBox>(window, "spinBox_ResponseTimeout")->setValue(10000);
                startScan();
                QTimer::singleShot(300, &app, [&] {
                    sinceStop.start();
                    child<QPushButton>(window, "buttonStartScan")->click();
                });
            });
            return;
        }
        figure("window: Stop to scan end, 10 s time-out (ms)",
               QString::number(sinceStop.nsecsElapsed() / 1e6, 'f', 1), "< 50 ms");
        app.quit();
    });
    QTimer::singleShot(0, &app, startScan);
    return app.exec();
}
