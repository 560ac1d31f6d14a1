#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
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
        }
        wake.notify_all();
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
};
