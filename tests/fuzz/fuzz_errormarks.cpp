// Undoes the error marks of arbitrary bytes read off a line set up for listening. Input layout:
// one control byte that cuts the stream into reads (fuzzing.h), then the stream.
//
// Whatever the bytes: a read never writes past the room it asks for (n + 1), the end of the
// stream at most one byte; the bytes and flags are the same however the stream is cut; and what
// comes out, presented to a listener as the simulated line does (sim/ttyinput.h), decodes back to
// itself, so the simulator's marks and the listener's reading of them agree.
#include "fuzzing.h"

#include "serial/errormarks.h"
#include "sim/ttyinput.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct Decoded
{
    std::vector<std::uint8_t> bytes;
    std::vector<bool> errors;
};

template <typename NextRead>
Decoded decode(const std::uint8_t *stream, std::size_t size, NextRead nextRead)
{
    ErrorMarkDecoder decoder;
    Decoded decoded;
    const auto keep = [&](const std::uint8_t *bytes, const bool *errors, std::size_t n) {
        decoded.bytes.insert(decoded.bytes.end(), bytes, bytes + n);
        decoded.errors.insert(decoded.errors.end(), errors, errors + n);
    };
    // Exactly the room promised, so that the sanitizer sees a byte more.
    ExactRoom<std::uint8_t> bytes(size + 1);
    ExactRoom<bool> errors(size + 1);
    for (std::size_t at = 0; at < size;) {
        const std::size_t n = std::min(nextRead(), size - at);
        std::uint8_t *out = bytes.front(n + 1);
        bool *outErrors = errors.front(n + 1);
        const std::size_t written = decoder.decode(stream + at, n, out, outErrors);
        require(written <= n + 1, "a read writes at most one byte more than it holds");
        keep(out, outErrors, written);
        at += n;
    }
    std::uint8_t *last = bytes.front(1);
    bool *lastError = errors.front(1);
    keep(last, lastError, decoder.finish(last, lastError));
    return decoded;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1 || size > 1 << 20)
        return 0;
    const std::uint8_t *stream = data + 1;
    const std::size_t streamSize = size - 1;

    const Decoded whole = decode(stream, streamSize, [&] { return streamSize; });
    require(whole.bytes.size() <= streamSize, "no byte out of nothing");
    ReadCuts cuts(data[0]);
    const Decoded cut = decode(stream, streamSize, [&] { return cuts.next(); });
    require(cut.bytes == whole.bytes && cut.errors == whole.errors,
            "the same bytes and flags however cut");

    // Framing and parity errors are marked alike; which of the two a byte had is left to the
    // input.
    std::vector<ReceivedCharacter> characters;
    for (std::size_t i = 0; i < whole.bytes.size(); ++i) {
        const bool framing = whole.errors[i] && (whole.bytes[i] & 1);
        characters.push_back(
            ReceivedCharacter{whole.bytes[i], whole.errors[i] && !framing, framing});
    }
    const QByteArray presented = presentToReader(characters, ListenInput);
    const auto *marked = reinterpret_cast<const std::uint8_t *>(presented.constData());
    const auto markedSize = static_cast<std::size_t>(presented.size());
    const Decoded again = decode(marked, markedSize, [&] { return markedSize; });
    require(again.bytes == whole.bytes && again.errors == whole.errors,
            "what the simulated line presents decodes back to it");
    return 0;
}
