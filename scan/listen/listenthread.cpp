/*
 * Runs a listening session on its own thread: one pass per speed with parity unchecked, then, at
 * the speed and data bits those passes point to, one per parity. Settings are made first,
 * StartListening starts the thread, and run() fills the passes and the end while holding runLock,
 * so reading them waits for the run to finish.
 */
#include "listenthread.h"

#include "scan/line/linelistening.h"

#include <chrono>

namespace {

const Parity Parities[] = {Parity::Even, Parity::Odd, Parity::None};
// Has to equal the number of entries in Parities, or the countdown of passes goes wrong.
constexpr int ParityPasses = 3;

} // namespace

ListenThread::ListenThread()
{
    // Signals queued to another thread can carry these types only once they are registered.
    qRegisterMetaType<ListenPass>();
    qRegisterMetaType<Parity>();
}

ListenThread::~ListenThread()
{
    // The thread must be over before the members run() uses are destroyed.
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

void ListenThread::SetDirection(const LineDirection &newDirection)
{
    direction = newDirection;
}

void ListenThread::SetSerialPort(std::unique_ptr<SerialPort> serialPort)
{
    port = std::move(serialPort);
    portGiven = port != nullptr;
}

int ListenThread::PlannedPasses() const
{
    return static_cast<int>(speeds.size()) + ParityPasses;
}

void ListenThread::StartListening(const LineName &name)
{
    line = name;
    // Cleared before the start: a stop left raised by an earlier run would end this one before its
    // first pass.
    stopRequested.clear();
    start();
}

void ListenThread::RequestStop()
{
    stopRequested.raise();
}

const std::vector<ListenPass> &ListenThread::Passes() const
{
    // The lock goes on return but the reference stays, so read it before the next run clears the
    // vector.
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
        port.reset();
    if (!openLineByName(&port, line, direction)) {
        end.state = ScanEnd::State::NotOpened;
        end.reason = port->errorString();
        return;
    }

    // Three speeds plan 6 passes: the speeds are announced with 6, 5 and 4 left, the parities with
    // 3, 2 and 1.
    int passesLeft = PlannedPasses();
    bool lost = false;
    for (const int speed : speeds) {
        if (stopRequested.raised() || lost)
            break;
        lost = !Listen(LineSettings{speed, 8, Parity::None, StopBits::One}, false, passesLeft--);
    }
    // Gives 0 when no pass heard frames; the parity loop then ends at once and the run still
    // counts as Done.
    const int speed = BestSpeed(passes);
    const int dataBits = DataBitsHeard(passes, speed);
    for (const Parity parity : Parities) {
        if (stopRequested.raised() || lost || speed == 0)
            break;
        lost = !Listen(LineSettings{speed, dataBits, parity, StopBits::One}, true, passesLeft--);
    }

    // Tested before the stop, so a port that failed is reported as Lost even when a stop was
    // requested too.
    if (lost) {
        end.state = ScanEnd::State::Lost;
        end.reason = port->errorString();
    } else if (stopRequested.raised()) {
        end.state = ScanEnd::State::Stopped;
    }
    port->close();
}

// A pass during which the port fails has been announced by pass_started, but is neither kept nor
// reported by passHeard.
bool ListenThread::Listen(const LineSettings &line, bool parityChecked, int passesLeft)
{
    emit pass_started(line.speed, line.parity, parityChecked, passesLeft);
    ListenPass pass;
    pass.line = line;
    pass.parityChecked = parityChecked;
    const LineSetup setup = port->configureForListening(line);
    if (setup == LineSetup::Failed)
        return false;
    // A refusal concerns these settings only, so the pass is kept without traffic and true lets
    // the run go on to the next.
    if (setup == LineSetup::Refused) {
        pass.refused = true;
        end.noteRefused(port->errorString());
        passes.push_back(pass);
        emit passHeard(pass);
        return true;
    }
    // What arrived before, at other settings, is not this pass's to judge.
    if (!port->purgeInput())
        return false;
    ListenedTraffic heard;
    if (!listenToLine(*port, std::chrono::seconds(seconds), parityChecked, stopRequested, &heard))
        return false;
    pass.traffic = std::move(heard.traffic);
    pass.errorsAfterFirstFrame = heard.errorsAfterFirstFrame;
    passes.push_back(pass);
    emit passHeard(pass);
    return true;
}
