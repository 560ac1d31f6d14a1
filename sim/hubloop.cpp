#include "hubloop.h"

#include "bus.h"
#include "mastertraffic.h"
#include "peerinput_linux.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace {

// How soon a program that opens a line nobody had is noticed; until then, what the others
// write does not reach it. A master whose other side nobody holds cannot be waited on: poll
// reports its hang-up at once, every time.
constexpr std::chrono::milliseconds HolderCheck(10);
// A writer that never pauses still reaches readers at other settings, in pieces of this many
// characters, and is never held in memory whole.
constexpr std::size_t MaxBurstCharacters = 4096;

QString failure(const char *what, int errorNumber)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(std::strerror(errorNumber)));
}

} // namespace

HubLoop::HubLoop(const std::vector<PtyLine *> &lines)
{
    for (PtyLine *line : lines) {
        End end;
        end.line = line;
        ends.push_back(end);
        // Before anyone opens the line, so that a listener that keeps the local flags it finds
        // never has them changed under it; delivering turns it on again for one that clears it.
        passAsWritten(line->masterFd());
    }
}

bool HubLoop::run(int signalFd, QString *error)
{
    for (;;) {
        if (!takeInput(error))
            return false;

        const Clock::time_point now = Clock::now();
        Clock::time_point wake = Clock::time_point::max();
        std::vector<pollfd> fds{{signalFd, POLLIN, 0}};
        for (const End &end : ends) {
            // poll skips a negative descriptor.
            fds.push_back({end.held ? end.line->masterFd() : -1, POLLIN, 0});
            if (!end.held)
                wake = std::min(wake, now + HolderCheck);
            if (!end.burst.characters.empty())
                wake = std::min(wake, burstEnd(end.burst));
        }
        timespec timeout{};
        timespec *timeoutPointer = nullptr;
        if (wake != Clock::time_point::max()) {
            const auto left =
                std::max(std::chrono::nanoseconds(0), std::chrono::nanoseconds(wake - now));
            timeout.tv_sec = static_cast<time_t>(left.count() / 1000000000);
            timeout.tv_nsec = static_cast<long>(left.count() % 1000000000);
            timeoutPointer = &timeout;
        }
        if (ppoll(fds.data(), fds.size(), timeoutPointer, nullptr) < 0 && errno != EINTR) {
            *error = failure("waiting on the lines failed", errno);
            return false;
        }
        if (fds[0].revents & POLLIN)
            return true;
    }
}

bool HubLoop::takeInput(QString *error)
{
    std::vector<pollfd> fds;
    for (const End &end : ends)
        fds.push_back({end.line->masterFd(), POLLIN, 0});
    if (poll(fds.data(), fds.size(), 0) < 0) {
        if (errno == EINTR)
            return true;
        *error = failure("waiting on the lines failed", errno);
        return false;
    }
    for (std::size_t i = 0; i < ends.size(); ++i)
        ends[i].held = (fds[i].revents & POLLHUP) == 0;
    // A program that wrote and closed its line at once has its bytes read all the same.
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if ((fds[i].revents & POLLIN) && !receive(i, error))
            return false;
    }
    const Clock::time_point now = Clock::now();
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (!ends[i].burst.characters.empty() && now >= burstEnd(ends[i].burst))
            endBurst(i);
    }
    return true;
}

bool HubLoop::receive(std::size_t from, QString *error)
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(ends[from].line->masterFd(), buffer, sizeof buffer);
        if (n > 0) {
            send(from, QByteArray(buffer, static_cast<int>(n)), Clock::now());
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // EIO: the program has closed the line since, and everything it wrote is in.
        if (n == 0 || errno == EAGAIN || errno == EIO)
            return true;
        *error = failure("reading a line failed", errno);
        return false;
    }
}

void HubLoop::send(std::size_t from, const QByteArray &bytes, Clock::time_point now)
{
    const LineSettings settings = ends[from].line->peerSettings();
    Burst &burst = ends[from].burst;
    // A writer that changed its settings sends what follows as another character format; one
    // that never pauses is cut into pieces.
    if (!burst.characters.empty() &&
        (!settingsMatch(burst.sender, settings, SettingsMatching::Full) ||
         burst.characters.size() >= MaxBurstCharacters))
        endBurst(from);
    const bool starting = burst.characters.empty();
    if (starting) {
        burst.sender = settings;
        burst.wireFree = now;
        burst.hearing.assign(ends.size(), Hearing::Nothing);
    }
    // A line opened during a burst at other settings hears none of it, as a UART that starts in
    // the middle of a stream of characters does not know where they begin; at the writer's
    // settings it has the bytes from then on.
    for (std::size_t to = 0; to < ends.size(); ++to) {
        if (to == from || !ends[to].held || burst.hearing[to] != Hearing::Nothing)
            continue;
        if (settingsMatch(settings, ends[to].line->peerSettings(),
                          SettingsMatching::PseudoTerminal))
            burst.hearing[to] = Hearing::AsWritten;
        else if (starting)
            burst.hearing[to] = Hearing::Resampled;
    }

    // The line rests from the end of what was sent before until these bytes came, if they came
    // later.
    double idle = std::max(0.0, std::chrono::duration<double>(now - burst.wireFree).count());
    for (const char byte : bytes) {
        burst.characters.push_back(SentCharacter{static_cast<std::uint8_t>(byte), idle});
        idle = 0;
    }
    burst.wireFree = std::max(burst.wireFree, now) + std::chrono::duration_cast<Clock::duration>(
                                                         characterTime(settings) * bytes.size());

    for (std::size_t to = 0; to < ends.size(); ++to) {
        if (burst.hearing[to] == Hearing::AsWritten && ends[to].held)
            ends[to].line->put(bytes);
    }
}

void HubLoop::endBurst(std::size_t from)
{
    Burst &burst = ends[from].burst;
    for (std::size_t to = 0; to < ends.size(); ++to) {
        // Judged at the reader's settings now: a UART receives at the settings it has.
        if (burst.hearing[to] == Hearing::Resampled && ends[to].held)
            ends[to].line->deliver(
                ReceiveCharacters(burst.characters, burst.sender, ends[to].line->peerSettings()));
    }
    burst.characters.clear();
}

HubLoop::Clock::time_point HubLoop::burstEnd(const Burst &burst) const
{
    return burst.wireFree + frameGap(burst.sender);
}
