/*
 * Plays a serial line in memory, in real time. write() hands the request to the responder and
 * queues the answer in onTheirWay; deliverDue() moves what has arrived by now, a master's traffic
 * included, into received, which bytesWaiting(), read() and waitForInput() look at. The public
 * calls take the mutex, which is not recursive, so the private helpers expect it held and must not
 * lock it again. Reading and writing need open() first.
 */
#include "simport.h"

#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

SimPort::SimPort(Responder responder) : responder(std::move(responder)) {}

SimPort::SimPort(Responder responder, MasterTraffic traffic) : responder(std::move(responder))
{
    master.emplace(std::move(traffic), ReplyQueue::Clock::now(), SettingsMatching::Full);
}

void SimPort::setOpenError(int errorNumber)
{
    QMutexLocker lock(&mutex);
    openError = errorNumber;
}

void SimPort::setWriteFailure(int successfulWrites, int errorNumber)
{
    QMutexLocker lock(&mutex);
    writesBeforeFailure = successfulWrites;
    writeError = errorNumber;
    // The count starts anew here: after five writes, setWriteFailure(2) still lets two more
    // through.
    writesDone = 0;
}

void SimPort::refuseSpeed(int speed)
{
    QMutexLocker lock(&mutex);
    refusedSpeed = speed;
}

void SimPort::setDeliveryLatency(std::chrono::milliseconds delivery)
{
    QMutexLocker lock(&mutex);
    latency = delivery;
}

std::chrono::milliseconds SimPort::deliveryLatency() const
{
    QMutexLocker lock(&mutex);
    return latency;
}

QStringList SimPort::calls() const
{
    QMutexLocker lock(&mutex);
    return callLog;
}

bool SimPort::open(const LineName &name)
{
    QMutexLocker lock(&mutex);
    log(QStringLiteral("open ") + devicePathText(name));
    if (openError != 0)
        return fail(openError);
    if (opened)
        return fail(EBUSY);
    opened = true;
    error = 0;
    if (master)
        master->hearFrom(ReplyQueue::Clock::now());
    return true;
}

bool SimPort::isOpen() const
{
    QMutexLocker lock(&mutex);
    return opened;
}

void SimPort::close()
{
    QMutexLocker lock(&mutex);
    log(QStringLiteral("close"));
    opened = false;
    // Only the pending bytes go: settings, knobs and log outlast close(), so a port opened again
    // starts at the settings last applied.
    received.clear();
    onTheirWay.clear();
}

LineSetup SimPort::configure(const LineSettings &newSettings)
{
    QMutexLocker lock(&mutex);
    return setUp("configure", newSettings, ProbeInput);
}

LineSetup SimPort::configureForListening(const LineSettings &newSettings)
{
    QMutexLocker lock(&mutex);
    return setUp("configureForListening", newSettings, ListenInput);
}

LineSetup SimPort::setUp(const char *call, const LineSettings &newSettings, const TtyInput &use)
{
    log(QStringLiteral("%1 %2,%3,%4,%5")
            .arg(QLatin1String(call))
            .arg(newSettings.speed)
            .arg(newSettings.dataBits)
            .arg(static_cast<int>(newSettings.parity))
            .arg(static_cast<int>(newSettings.stopBits)));
    if (!opened) {
        fail(EBADF);
        return LineSetup::Failed;
    }
    if (newSettings.speed == refusedSpeed) {
        fail(EINVAL);
        return LineSetup::Refused;
    }
    // What arrived before is received at the settings of its time.
    deliverDue();
    settings = newSettings;
    input = use;
    return LineSetup::Applied;
}

bool SimPort::purgeOutput()
{
    QMutexLocker lock(&mutex);
    log(QStringLiteral("purgeOutput"));
    // Writes go out whole before write() returns, so nothing is ever left to discard.
    return opened || fail(EBADF);
}

bool SimPort::purgeInput()
{
    QMutexLocker lock(&mutex);
    log(QStringLiteral("purgeInput"));
    if (!opened)
        return fail(EBADF);
    // A reply still on its way is discarded too: a late answer must not reach the next probe.
    // The master's traffic goes on; what of it has arrived goes.
    received.clear();
    onTheirWay.clear();
    if (master)
        master->hearFrom(ReplyQueue::Clock::now());
    return true;
}

bool SimPort::write(const unsigned char *data, int size)
{
    QMutexLocker lock(&mutex);
    const QByteArray request(reinterpret_cast<const char *>(data), std::max(size, 0));
    // Logged ahead of the checks, so that a write that fails shows among the calls too.
    log(QStringLiteral("write ") + QString::fromLatin1(request.toHex(' ').toUpper()));
    if (!opened)
        return fail(EBADF);
    // With writesBeforeFailure at 2, writes pass while writesDone is 0 or 1 and fail at 2. A
    // failed write is not counted, so later ones fail too until setWriteFailure() is called again.
    if (writesBeforeFailure >= 0 && writesDone >= writesBeforeFailure)
        return fail(writeError);
    ++writesDone;

    // Counted from the end of the request, as write() on a real line returns only then.
    onTheirWay.add(ReplyQueue::Clock::now(), responder(settings, request));
    return true;
}

int SimPort::bytesWaiting()
{
    QMutexLocker lock(&mutex);
    if (!opened) {
        log(QStringLiteral("bytesWaiting -1"));
        fail(EBADF);
        return -1;
    }
    deliverDue();
    log(QStringLiteral("bytesWaiting %1").arg(received.size()));
    return received.size();
}

int SimPort::read(unsigned char *data, int maxSize)
{
    QMutexLocker lock(&mutex);
    if (!opened) {
        log(QStringLiteral("read -1"));
        fail(EBADF);
        return -1;
    }
    deliverDue();
    // With 4 bytes received, a maxSize of 10 takes 4 and one of 3 leaves a byte for the next read;
    // a negative one takes none.
    const int count = std::min(std::max(maxSize, 0), received.size());
    std::memcpy(data, received.constData(), static_cast<size_t>(count));
    received.remove(0, count);
    log(QStringLiteral("read %1").arg(count));
    return count;
}

// True means input or a deadline passed, so the caller has to ask bytesWaiting() which it was;
// false means the port is closed.
bool SimPort::waitForInput(std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        ReplyQueue::Clock::time_point until = deadline;
        {
            // Released before the sleep, or a test reading calls() would block for the whole wait.
            QMutexLocker lock(&mutex);
            if (!opened)
                return fail(EBADF);
            deliverDue();
            const ReplyQueue::Clock::time_point now = ReplyQueue::Clock::now();
            if (!received.isEmpty() || now >= deadline)
                return true;
            until = std::min(until, onTheirWay.nextDue());
            if (master)
                until = std::min(until, master->nextDue());
            // Traffic due that this line's settings make nothing of is no reason to wake.
            until = std::max(until, now + std::chrono::microseconds(100));
        }
        // The shortest sleep can overrun the deadline a little: with 40 µs left it still asks for
        // 100.
        std::this_thread::sleep_until(until);
    }
}

// Tells the last failure, which stays until another replaces it or open() succeeds; other calls
// that succeed do not clear it.
QString SimPort::errorString() const
{
    QMutexLocker lock(&mutex);
    return QString::fromLocal8Bit(std::strerror(error));
}

bool SimPort::fail(int errorNumber)
{
    error = errorNumber;
    return false;
}

void SimPort::log(const QString &call)
{
    callLog.append(call);
}

// The responder worked out its replies from the settings at write(), while the master's traffic is
// judged by those in force now. When both are due in one call, the replies go in first, whichever
// was due earlier.
void SimPort::deliverDue()
{
    const ReplyQueue::Clock::time_point now = ReplyQueue::Clock::now();
    received.append(presentToReader(receivedIntact(onTheirWay.takeDue(now)), input));
    if (master)
        received.append(presentToReader(master->takeDue(now, settings), input));
}
