#pragma once

// What the fuzz targets share: how a broken property stops the run, how a stream is cut into
// the reads a line delivers, and room for a decoder's output that ends where it was promised.

#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Names the property and crashes, so that libFuzzer keeps the input that broke it.
inline void require(bool condition, const char *property)
{
    if (condition)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

// The sizes of successive reads, picked by one control byte of the input: its low two bits
// choose the longest read (1, 7, 64 or 700 bytes, so that reads inside a mark, inside a frame and
// across many frames all occur), the others seed the sizes. Empty reads occur too.
class ReadCuts
{
public:
    explicit ReadCuts(std::uint8_t control)
        : longest(longestReads[control & 3]), state(control >> 2)
    {
    }

    std::size_t next()
    {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % (longest + 1);
    }

private:
    static constexpr std::size_t longestReads[4] = {1, 7, 64, 700};
    std::size_t longest;
    std::uint32_t state;
};

// A buffer of which only the front is usable: AddressSanitizer reports any access past it, as
// for an allocation of exactly that size, without an allocation per read.
template <typename T> class ExactRoom
{
public:
    explicit ExactRoom(std::size_t most) : most(most), buffer(new T[most]) {}
    ~ExactRoom() { ASAN_UNPOISON_MEMORY_REGION(buffer.get(), most * sizeof(T)); }
    ExactRoom(const ExactRoom &) = delete;
    ExactRoom &operator=(const ExactRoom &) = delete;

    // The first n elements; the rest is out of bounds until the next call.
    T *front(std::size_t n)
    {
        ASAN_UNPOISON_MEMORY_REGION(buffer.get(), most * sizeof(T));
        ASAN_POISON_MEMORY_REGION(buffer.get() + n, (most - n) * sizeof(T));
        return buffer.get();
    }

private:
    std::size_t most;
    std::unique_ptr<T[]> buffer;
};
