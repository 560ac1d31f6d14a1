#pragma once

#include "listenverdict.h"
#include "scan/exchange/stopsignal.h"
#include "scan/line/scanend.h"
#include "serial/serialport.h"

#include <QString>
#include <QThread>

#include <memory>
#include <mutex>
#include <vector>

// Listens to a line someone else drives, on its own thread, and never sends a byte: first at
// each speed as 8N1, then at the speed with the most frames with each parity checked, at the
// data bits its frames were sent with (7 for 7-bit ASCII, where the line takes them; a line that
// refuses 7 leaves the parity unknown). Frames are heard in RTU and in ASCII. What each pass
// heard is kept for JudgeListening.
Q_DECLARE_METATYPE(ListenPass)

class ListenThread : public QThread
{
    Q_OBJECT

public:
    ListenThread();
    ~ListenThread() override;

    // Only while nothing runs.
    void SetSpeeds(const std::vector<int> &speeds);
    void SetSeconds(int seconds);
    // How the line's transmitter is switched: with RTS, it is held off the whole time.
    void SetDirection(const LineDirection &direction);
    // The line the next runs use, in place of the one their port name leads to.
    void SetSerialPort(std::unique_ptr<SerialPort> port);
    // Passes a run makes when it hears frames: one per speed and one per parity.
    int PlannedPasses() const;

    void StartListening(const LineName &line);
    // Returns at once: the pass under way ends now, keeping what it heard, and the run ends.
    void RequestStop();

    // Of the last run, once it ended.
    const std::vector<ListenPass> &Passes() const;
    const ScanEnd &LastEnd() const;

signals:
    // A pass begins; passesLeft counts it and those planned after it.
    void pass_started(int speed, Parity parity, bool paritychecked, int passesleft);
    // A pass is over: what it heard, as Passes() will hold it, for a report as listening goes on.
    void passHeard(const ListenPass &pass);

protected:
    void run() override;

private:
    // false when the port failed (lost).
    bool Listen(const LineSettings &line, bool parityChecked, int passesLeft);

    std::vector<int> speeds;
    int seconds = 2;
    LineDirection direction;
    LineName line;
    std::unique_ptr<SerialPort> port;
    bool portGiven = false;
    StopSignal stopRequested;
    // Held by run() while it runs: whoever reads what a run left behind takes it first, and so
    // sees all the run wrote, however the thread's end was learnt of.
    mutable std::mutex runLock;
    std::vector<ListenPass> passes;
    ScanEnd end;
};
