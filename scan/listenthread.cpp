#include "listenthread.h"

#include "serial/errormarks.h"

#include <chrono>

namespace {

// Passes are recorded in this order, and with equal frame counts JudgeListening() takes the
// traffic of the earlier one. ParityPasses must match the number of entries, or passesLeft would
// not reach 1 at the last pass.
const int Parities[] = {EvenParity, OddParity, NoParity};
constexpr int ParityPasses = 3;

// Bytes arrive in the kernel's buffer meanwhile; a few thousand a second at the fastest rates.
constexpr std::chrono::milliseconds ReadInterval(20);
constexpr int ChunkSize = 4096;

} // namespace

ListenThread::~ListenThread()
{
    RequestStop();
    wait();
    const std::lock_guard<std::mutex> ended(runLock);
}

void ListenThread::SetSpeeds(const std::vector<int> &newSpeeds)
{
    speeds = newSpeeds;
}

void ListenThread::SetSeconds(int newSeconds)
{
    seconds = newSeconds;
}

void ListenThread::SetSerialPort(std::unique_ptr<SerialPort> serialPort)
{
    port = std::move(serialPort);
    // A null port switches back to creating one from the port name at each run.
    portGiven = port != nullptr;
}

int ListenThread::PlannedPasses() const
{
    return static_cast<int>(speeds.size()) + ParityPasses;
}

void ListenThread::StartListening(const QString &name)
{
    portName = name;
    // A stop left raised by an earlier run would end this one before its first pass.
    stopRequested.clear();
    start();
}

void ListenThread::RequestStop()
{
    stopRequested.raise();
}

const std::vector<ListenPass> &ListenThread::Passes() const
{
    const std::lock_guard<std::mutex> ended(runLock);
    return passes;
}

const ScanEnd &ListenThread::LastEnd() const
{
    const std::lock_guard<std::mutex> ended(runLock);
    return end;
}

void ListenThread::run()
{
    const std::lock_guard<std::mutex> running(runLock);
    passes.clear();
    end = ScanEnd();
    if (!portGiven)
        port = createSerialPort(portName);
    if (!port->open(devicePathForPort(portName))) {
        end.state = ScanEnd::State::NotOpened;
        end.reason = port->errorString();
        return;
    }

    // With two speeds this starts at 5: the speed passes announce 5 and 4, the parity passes 3, 2
    // and 1.
    int passesLeft = PlannedPasses();
    bool lost = false;
    for (const int speed : speeds) {
        if (stopRequested.raised() || lost)
            break;
        lost = !Listen(LineSettings{speed, 8, NoParity, OneStopBit}, false, passesLeft--);
    }
    // 0 when no pass heard a frame; the parity passes are then skipped.
    const int speed = BestSpeed(passes);
    for (const int parity : Parities) {
        if (stopRequested.raised() || lost || speed == 0)
            break;
        lost = !Listen(LineSettings{speed, 8, parity, OneStopBit}, true, passesLeft--);
    }

    if (lost) {
        end.state = ScanEnd::State::Lost;
        end.reason = port->errorString();
    } else if (stopRequested.raised()) {
        end.state = ScanEnd::State::Stopped;
    }
    port->close();
}

bool ListenThread::Listen(const LineSettings &line, bool parityChecked, int passesLeft)
{
    emit pass_started(line.speed, line.parity, parityChecked, passesLeft);
    ListenPass pass;
    pass.line = line;
    pass.parityChecked = parityChecked;
    const LineSetup setup = port->configureForListening(line);
    if (setup == LineSetup::Failed)
        return false;
    if (setup == LineSetup::Refused) {
        pass.refused = true;
        end.noteRefused(port->errorString());
        passes.push_back(pass);
        return true;
    }
    // What arrived before, at other settings, is not this pass's to judge.
    if (!port->purgeInput())
        return false;

    FrameFinder finder;
    ErrorMarkDecoder marks;
    std::vector<RtuFrame> found;
    std::uint64_t errorsBeforeFrames = 0;
    unsigned char chunk[ChunkSize];
    std::uint8_t bytes[ChunkSize + 1];
    bool flags[ChunkSize + 1];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    bool stopped = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (!stopped && left.count() > 0)
            stopped = stopRequested.waitFor(std::min(left, ReadInterval));
        const int waiting = port->bytesWaiting();
        if (waiting < 0)
            return false;
        if (waiting > 0) {
            const int received = port->read(chunk, std::min(waiting, ChunkSize));
            if (received < 0)
                return false;
            const std::size_t decoded =
                marks.decode(chunk, static_cast<std::size_t>(received), bytes, flags);
            const bool before = finder.counts().frames == 0;
            finder.feed(bytes, parityChecked ? flags : nullptr, decoded, found);
            if (before && finder.counts().frames > 0)
                errorsBeforeFrames = finder.counts().errorBytes;
            // A pass may last minutes of a busy bus: what a frame says is kept, not the frame.
            for (const RtuFrame &frame : found)
                RecordFrame(pass.traffic, frame);
            found.clear();
        }
        // Until the time is up, and then until what had arrived by then has been read.
        if ((stopped || std::chrono::steady_clock::now() >= deadline) && waiting < ChunkSize)
            break;
    }
    const std::size_t last = marks.finish(bytes, flags);
    finder.feed(bytes, parityChecked ? flags : nullptr, last, found);
    finder.finish(found);
    for (const RtuFrame &frame : found)
        RecordFrame(pass.traffic, frame);
    pass.traffic.counts = finder.counts();
    // Without a frame before the end, errorsBeforeFrames is still 0: all errors count.
    pass.errorsAfterFirstFrame = pass.traffic.counts.errorBytes - errorsBeforeFrames;
    passes.push_back(pass);
    return true;
}
