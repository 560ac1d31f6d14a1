#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

// A request to stop, set from one thread and seen at once by another, even in the middle of a
// wait: a worker waits on it rather than sleeping, so a stop never waits out a time-out.
class StopSignal
{
public:
    void clear() { flag.store(false); }
    void raise()
    {
        {
            // Under the wait's lock, so the flag cannot be set between its test and the sleep.
            std::lock_guard<std::mutex> lock(mutex);
            flag.store(true);
            if (waker)
                waker();
        }
        wake.notify_all();
    }
    // What raise() also calls while it is set: a wait on something else than this signal, such
    // as a line's, then ends at once too. Empty to take it away.
    void setWaker(std::function<void()> wakeUp)
    {
        std::lock_guard<std::mutex> lock(mutex);
        waker = std::move(wakeUp);
    }
    bool raised() const { return flag.load(); }

    // Waits the whole duration unless raised meanwhile; true when raised.
    template <typename Rep, typename Period>
    bool waitFor(std::chrono::duration<Rep, Period> duration)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return wake.wait_for(lock, duration, [this] { return flag.load(); });
    }

private:
    std::atomic<bool> flag{false};
    std::mutex mutex;
    std::condition_variable wake;
    std::function<void()> waker;
};
