#pragma once

// The telnet layer (RFC 854, RFC 855, RFC 1143) that RFC 2217 runs on, free of Qt and of any
// socket: a decoder for what arrives, the option negotiation, and the encoding of what is sent.

#include <cstdint>
#include <vector>

namespace telnet {

constexpr unsigned char Se = 240;
constexpr unsigned char Sb = 250;
constexpr unsigned char Will = 251;
constexpr unsigned char Wont = 252;
constexpr unsigned char Do = 253;
constexpr unsigned char Dont = 254;
constexpr unsigned char Iac = 255;

constexpr unsigned char Binary = 0;
constexpr unsigned char SuppressGoAhead = 3;
constexpr unsigned char ComPortOption = 44;

} // namespace telnet

// Takes what arrives on a telnet connection one byte at a time and tells what each byte
// completes. Holds no more than one subnegotiation of bounded size, whatever arrives.
class TelnetDecoder
{
public:
    enum class Step
    {
        // The byte belongs to something not complete yet, or is a command of no interest.
        Pending,
        // data() holds a data byte.
        Data,
        // verb() and option() hold a WILL, WONT, DO or DONT.
        Negotiation,
        // subnegotiation() holds what came between IAC SB and IAC SE.
        Subnegotiation
    };

    // Room for the longest subnegotiation RFC 2217 needs with some to spare: option, command and
    // a value of four bytes, or a short signature text. A longer one is read to its end and
    // delivered empty: its content is lost, and nothing that follows it is.
    static constexpr int MaxSubnegotiation = 64;

    Step feed(unsigned char byte);

    unsigned char data() const { return lastData; }
    unsigned char verb() const { return lastVerb; }
    unsigned char option() const { return lastOption; }
    // The option first, then its parameters with doubled 0xFF undoubled. Empty for one that was
    // longer than MaxSubnegotiation.
    const unsigned char *subnegotiation() const { return sub; }
    int subnegotiationSize() const { return overlong ? 0 : subSize; }

private:
    enum class State
    {
        Data,
        Command,
        Option,
        Sub,
        SubCommand
    };

    State state = State::Data;
    unsigned char lastData = 0;
    unsigned char lastVerb = 0;
    unsigned char lastOption = 0;
    unsigned char sub[MaxSubnegotiation] = {};
    int subSize = 0;
    bool overlong = false;
};

// Which options are on for each side, and the answers a negotiation needs, by RFC 1143 for a
// side that never turns an option off on its own: the options wanted are asked for at the start
// and taken when offered, every other one is refused, and a WONT or DONT is answered only when it
// turns an option off, so two sides never answer each other in a loop.
class TelnetOptions
{
public:
    // local: the options this side offers (WILL); remote: those it asks the other side for (DO).
    TelnetOptions(std::vector<unsigned char> local, std::vector<unsigned char> remote);

    // Appends the requests this side starts with.
    void start(std::vector<unsigned char> *out);
    // Takes a WILL, WONT, DO or DONT that arrived and appends its answer, if one is due.
    void receive(unsigned char verb, unsigned char option, std::vector<unsigned char> *out);

    // The other side agreed that this side uses the option (it sent DO).
    bool localOn(unsigned char option) const { return local[option] == State::Yes; }
    // This side's offer was refused (DONT), or the option was turned off again.
    bool localOff(unsigned char option) const { return local[option] == State::No; }
    bool remoteOn(unsigned char option) const { return remote[option] == State::Yes; }

private:
    enum class State : std::uint8_t
    {
        No,
        Yes,
        // Asked for, no answer yet.
        WantYes
    };

    // One side's states, the option it wants and the verbs that turn it on and off.
    void negotiate(State *states, const bool *wanted, unsigned char option, bool enable,
                   unsigned char yes, unsigned char no, std::vector<unsigned char> *out);

    bool localWanted[256] = {};
    bool remoteWanted[256] = {};
    State local[256] = {};
    State remote[256] = {};
};

// Appends data for the connection, with every 0xFF doubled so that it cannot pass for a command.
void appendTelnetData(std::vector<unsigned char> *out, const unsigned char *data, int size);

// Appends IAC SB COM-PORT-OPTION command value IAC SE, the value escaped as data is.
void appendComPortCommand(std::vector<unsigned char> *out, unsigned char command,
                          const unsigned char *value, int size);
