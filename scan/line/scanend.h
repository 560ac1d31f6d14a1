#pragma once

#include "lineguard.h"
#include "scan/device/replytimes.h"
#include "serial/linesettings.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

// Probes of one address at one setting whose waiting bytes were neither an answer nor the
// line's echo: a device may be there at settings near these, or the line is disturbed.
struct GarbledAnswers
{
    int address = 0;
    LineSettings settings;
    int probes = 0;
};

// Every address asked at one setting answered alike, and the addresses outside the range asked
// answered alike too: one device that ignores the address, found once per address.
struct EveryAddressAnswer
{
    LineSettings settings;
    int asked = 0;
    // The addresses outside the range that were asked to confirm it, in the order asked.
    std::vector<int> outside;
};

// One address answered alike at two settings that differ only in their stop bits. Most UARTs do
// not check the second stop bit on receipt, so a device at either setting answers at both: one
// device, not two.
struct StopBitTwin
{
    int address = 0;
    LineSettings oneStopBit;
    LineSettings twoStopBits;
};

// What the answers of the devices found say of the time-out.
struct FoundReplyTimes
{
    // The slowest of them to begin (see ReplyTimes); none when no answer's beginning was seen.
    std::optional<std::chrono::microseconds> slowest;
    // The least time-out that would have had every answer in as its wait needs it, the
    // longest: its reply time, and where a probe judges only what is waiting at the end of its
    // time-out, the answer's time on the wire and the line's delivery latency besides.
    std::chrono::microseconds needed{0};
    // The longest pause inside any one answer.
    std::chrono::microseconds longestPause{0};

    // Notes these answers, each of which needed its reply time and more besides.
    void note(const ReplyTimes &times, std::chrono::microseconds more);
};

// How a scan ended, with what the results alone cannot tell.
struct ScanEnd
{
    enum class State
    {
        // Every probe of the plan was made.
        Done,
        Stopped,
        // The port failed during the scan, as an unplugged adapter does.
        Lost,
        NotOpened,
        // The guard heard traffic on the line, so nothing was sent.
        HeldBack
    };

    State state = State::Done;
    // For Lost and NotOpened: why, in the system's words.
    QString reason;
    // The addresses of the devices that answered only during a later probe than their own, each
    // once however many settings it was late at.
    std::vector<int> lateAddresses;
    // Probes not made because the line refused their settings, and the line's reason for the
    // first refusal.
    int refused = 0;
    QString refusedReason;
    // The addresses whose answers came with stray bytes before or after them, each once.
    std::vector<int> strayAddresses;
    // Every address and setting that gave garbled answers, in the order probed.
    std::vector<GarbledAnswers> garbled;
    // What listening before the scan heard.
    LineGuard guard;
    // Result lines: a device found at two settings is two; a device that ignores the address is
    // one, however many addresses it answered.
    int found = 0;
    // The settings at which one device answered every address, in the order probed.
    std::vector<EveryAddressAnswer> everyAddress;
    // The devices found at both stop-bit settings, in the order found.
    std::vector<StopBitTwin> stopBitTwins;
    // Requests sent; a combination the line refused sends none.
    int probesSent = 0;
    // The last combination walked, sent or refused: where a stopped scan stopped. Address 0
    // before the first. A Modbus TCP sweep has no settings: its address is the unit.
    LineSettings lastSettings;
    int lastAddress = 0;
    // From the start of the run, its guard included, to its end.
    std::chrono::milliseconds took{0};
    FoundReplyTimes replyTimes;

    void noteRefused(const QString &why)
    {
        if (refused++ == 0)
            refusedReason = why;
    }
    void noteGarbled(int address, const LineSettings &settings);
    void noteWalked(const LineSettings &settings, int address, bool sent)
    {
        lastSettings = settings;
        lastAddress = address;
        probesSent += sent ? 1 : 0;
    }

    void noteStrayBytes(int address)
    {
        if (std::find(strayAddresses.begin(), strayAddresses.end(), address) ==
            strayAddresses.end())
            strayAddresses.push_back(address);
    }

    void noteLateAnswer(int address)
    {
        if (std::find(lateAddresses.begin(), lateAddresses.end(), address) == lateAddresses.end())
            lateAddresses.push_back(address);
    }
};

// Writes how long it lived into took: made at the start of a run, it times the run however the
// run returns.
class RunTimer
{
public:
    explicit RunTimer(std::chrono::milliseconds *took)
        : took(took), started(std::chrono::steady_clock::now())
    {
    }
    ~RunTimer()
    {
        *took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
    }
    RunTimer(const RunTimer &) = delete;
    RunTimer &operator=(const RunTimer &) = delete;

private:
    std::chrono::milliseconds *took;
    std::chrono::steady_clock::time_point started;
};

// A run ended as it should: to its end, or stopped on request.
bool endedWell(const ScanEnd &end);
