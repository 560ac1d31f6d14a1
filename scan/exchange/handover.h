#pragma once

// Results a worker thread hands to the main thread, made visible to ThreadSanitizer. A queued
// signal copies its arguments on the sending thread and Qt 5 hands the copy over through an
// event queue locked with futexes ThreadSanitizer cannot see, so the receiving slot's reads of
// the copy looked like races with the copying (seen with a FoundDevice out of a Modbus TCP
// sweep). A result type ends with a HandOverMark: copying it, after every other member, releases
// the copy, and the receiving slot takes the result over (takeOver) before it reads it. Without
// ThreadSanitizer both are empty.

#if defined(__SANITIZE_THREAD__)
#define VARNEL_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VARNEL_THREAD_SANITIZER 1
#endif
#endif

#ifdef VARNEL_THREAD_SANITIZER
extern "C" void __tsan_acquire(void *address);
extern "C" void __tsan_release(void *address);
#endif

class HandOverMark
{
public:
    HandOverMark() = default;
    HandOverMark(const HandOverMark &) noexcept { released(); }
    HandOverMark &operator=(const HandOverMark &) noexcept
    {
        released();
        return *this;
    }
    ~HandOverMark() = default;

    void acquired() const
    {
#ifdef VARNEL_THREAD_SANITIZER
        __tsan_acquire(const_cast<HandOverMark *>(this));
#endif
    }

private:
    void released()
    {
#ifdef VARNEL_THREAD_SANITIZER
        __tsan_release(this);
#endif
    }
};

// In a slot that a worker thread's signal reaches: everything the sending thread wrote before it
// copied the result happens before what follows.
template <typename Result> void takeOver(const Result &result)
{
    result.handOver.acquired();
}
