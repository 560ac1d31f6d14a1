#include "busloop.h"

#include "mastertraffic.h"
#include "modbus/frame.h"
#include "peerinput_linux.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace {

// No RTU frame is longer; more bytes without a pause are no frame at all.
constexpr int MaxFrameSize = 256;
constexpr std::chrono::milliseconds FloodTick(10);
// Bytes written after a long stall would not have fitted on the line anyway.
constexpr int MaxFloodChunk = 4096;

// The devices of the options on a bus that matches settings as given.
SimBus busOf(const SimOptions &options, SettingsMatching matching)
{
    SimBus bus(matching);
    for (const SimDevice &device : options.devices)
        bus.addDevice(device);
    for (const int address : options.badCrcAddresses)
        bus.setBadCrc(address);
    return bus;
}

} // namespace

BusLoop::BusLoop(const SimOptions &options, PtyLine *line)
    : options(options), line(line), bus(busOf(options, SettingsMatching::PseudoTerminal)),
      random(std::random_device{}())
{
    bus.setEcho(options.echo);

    if (options.floodAddress != 0) {
        // A device that keeps answering a read of one holding register nobody asked for.
        unsigned char request[RequestSize];
        BuildReadRequest(request, options.floodAddress, 3, 0, 1);
        floodPattern = slaveReply(QByteArray(reinterpret_cast<const char *>(request), RequestSize));
    } else {
        for (int i = 0; i < 256; ++i)
            floodPattern.append(static_cast<char>(i));
    }
    const Clock::time_point now = Clock::now();
    nextNoiseAt = now;
    lastFloodAt = now;

    if (options.masterIntervalMs > 0) {
        // The master's own view of the bus: it talks at the bus's full settings, and hears no
        // echo of itself.
        const SimBus masterBus = busOf(options, SettingsMatching::Full);
        SimMaster polling =
            masterFor(options.devices, std::chrono::milliseconds(options.masterIntervalMs));
        if (options.masterAbsentAddress != 0)
            polling.absentAddress = options.masterAbsentAddress;
        polling.broadcastEvery = options.masterBroadcastEvery;
        master.emplace(MasterTraffic(polling, masterBus.responder()), now,
                       SettingsMatching::PseudoTerminal);
        // Before anyone opens the line, so that a listener that keeps the local flags it finds
        // never has them changed under it; delivering turns it on again for one that clears it.
        passAsWritten(line->masterFd());
    }
}

bool BusLoop::run(int signalFd, QString *error)
{
    for (;;) {
        if (vanishing()) {
            line->close();
            return true;
        }

        const Clock::time_point wake = nextWake();
        timespec timeout{};
        timespec *timeoutPointer = nullptr;
        if (wake != Clock::time_point::max()) {
            const auto left = std::max(std::chrono::nanoseconds(0),
                                       std::chrono::nanoseconds(wake - Clock::now()));
            timeout.tv_sec = static_cast<time_t>(left.count() / 1000000000);
            timeout.tv_nsec = static_cast<long>(left.count() % 1000000000);
            timeoutPointer = &timeout;
        }
        pollfd fds[2] = {{line->masterFd(), POLLIN, 0}, {signalFd, POLLIN, 0}};
        if (ppoll(fds, 2, timeoutPointer, nullptr) < 0 && errno != EINTR) {
            *error = QStringLiteral("waiting on the line failed: %1")
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        if (fds[1].revents & POLLIN)
            return true;
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) && !receive(error))
            return false;

        const Clock::time_point now = Clock::now();
        if ((!frame.isEmpty() || frameOverrun) &&
            now >= lastByteAt + frameGap(line->peerSettings()))
            endFrame(now);
        sendDue(now);
        if (options.noise && now >= nextNoiseAt)
            makeNoise(now);
        if (options.flood && now >= lastFloodAt + FloodTick)
            flood(now);
        if (master)
            hearMaster(now);
    }
}

BusLoop::Clock::time_point BusLoop::nextWake() const
{
    Clock::time_point wake = Clock::time_point::max();
    if (!frame.isEmpty() || frameOverrun)
        wake = std::min(wake, lastByteAt + frameGap(line->peerSettings()));
    wake = std::min(wake, replies.nextDue());
    if (options.noise)
        wake = std::min(wake, nextNoiseAt);
    if (options.flood)
        wake = std::min(wake, lastFloodAt + FloodTick);
    if (master)
        wake = std::min(wake, master->nextDue());
    return wake;
}

bool BusLoop::receive(QString *error)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(line->masterFd(), buffer, sizeof buffer);
        if (n > 0) {
            const QByteArray chunk(buffer, static_cast<int>(n));
            lastByteAt = Clock::now();
            const int room = MaxFrameSize - frame.size();
            if (chunk.size() > room)
                frameOverrun = true;
            frame.append(chunk.left(std::max(room, 0)));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || errno == EAGAIN)
            return true;
        *error = QStringLiteral("reading the line failed: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
}

void BusLoop::endFrame(Clock::time_point now)
{
    ++requestsSeen;
    if (options.logFrames)
        std::fprintf(stderr, "frame %s\n", frame.toHex(' ').constData());
    // The adapter is pulled while the last request is on the line: it gets no answer, and no
    // answer can be half read when the line goes.
    if (vanishing())
        return;
    const QByteArray request = frame;
    const bool overrun = frameOverrun;
    frame.clear();
    frameOverrun = false;
    // A device that stopped answering leaves the line to silence, as a switched-off one does.
    if (overrun || (options.silentAfter >= 0 && requestsSeen > options.silentAfter))
        return;

    replies.add(now, bus.answer(line->peerSettings(), request));
}

void BusLoop::sendDue(Clock::time_point now)
{
    const QByteArray due = replies.takeDue(now);
    if (!due.isEmpty())
        line->put(due);
}

void BusLoop::makeNoise(Clock::time_point now)
{
    QByteArray bytes(std::uniform_int_distribution<int>(1, 3)(random), '\0');
    std::uniform_int_distribution<int> byteValue(0, 255);
    for (char &byte : bytes)
        byte = static_cast<char>(byteValue(random));
    line->put(bytes);
    nextNoiseAt =
        now + std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 50)(random));
}

void BusLoop::flood(Clock::time_point now)
{
    // As fast as the line carries bytes at the settings its master chose.
    const LineSettings settings = line->peerSettings();
    const double seconds = std::chrono::duration<double>(now - lastFloodAt).count();
    lastFloodAt = now;
    floodCredit += seconds * settings.speed / bitsPerCharacter(settings);
    const int count = std::min(static_cast<int>(floodCredit), MaxFloodChunk);
    floodCredit -= static_cast<int>(floodCredit);

    QByteArray bytes;
    bytes.reserve(count);
    for (int i = 0; i < count; ++i) {
        bytes.append(floodPattern.at(floodPosition));
        floodPosition = (floodPosition + 1) % floodPattern.size();
    }
    line->put(bytes);
}

bool BusLoop::vanishing() const
{
    return options.vanishAfter >= 0 && requestsSeen >= options.vanishAfter;
}

void BusLoop::hearMaster(Clock::time_point now)
{
    const std::vector<ReceivedCharacter> heard = master->takeDue(now, line->peerSettings());
    if (!heard.empty())
        line->deliver(heard);
}
