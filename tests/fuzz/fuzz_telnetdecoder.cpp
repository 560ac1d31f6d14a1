// Feeds arbitrary bytes from a device server to the telnet layer of the RFC 2217 backend, with
// the client's option negotiation answering what the decoder finds. Whatever arrives: no more
// data comes out than went in, a subnegotiation is never longer than the decoder keeps, a
// negotiation gets at most one answer; and the same bytes sent as data come back unchanged
// through encoding and decoding.
#include "fuzzing.h"

#include "serial/telnetcodec.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 1 << 20)
        return 0;
    TelnetDecoder decoder;
    TelnetOptions options({telnet::Binary, telnet::SuppressGoAhead, telnet::ComPortOption},
                          {telnet::Binary, telnet::SuppressGoAhead});
    std::vector<unsigned char> answers;
    options.start(&answers);
    std::size_t dataOut = 0;
    std::vector<unsigned char> subnegotiations;
    for (std::size_t i = 0; i < size; ++i) {
        switch (decoder.feed(data[i])) {
        case TelnetDecoder::Step::Data:
            ++dataOut;
            break;
        case TelnetDecoder::Step::Negotiation: {
            const std::size_t before = answers.size();
            options.receive(decoder.verb(), decoder.option(), &answers);
            require(answers.size() - before <= 3, "at most one answer to a negotiation");
            break;
        }
        case TelnetDecoder::Step::Subnegotiation: {
            const int length = decoder.subnegotiationSize();
            require(length >= 0 && length <= TelnetDecoder::MaxSubnegotiation,
                    "a subnegotiation within what the decoder keeps");
            // Every byte is read, so the sanitizers see any that is not there.
            subnegotiations.assign(decoder.subnegotiation(), decoder.subnegotiation() + length);
            break;
        }
        case TelnetDecoder::Step::Pending:
            break;
        }
    }
    require(dataOut <= size, "no more data out than in");

    std::vector<unsigned char> encoded;
    appendTelnetData(&encoded, data, static_cast<int>(size));
    TelnetDecoder again;
    std::size_t back = 0;
    for (const unsigned char byte : encoded) {
        if (again.feed(byte) == TelnetDecoder::Step::Data) {
            require(back < size && again.data() == data[back], "data comes back unchanged");
            ++back;
        }
    }
    require(back == size, "all data comes back");
    return 0;
}
