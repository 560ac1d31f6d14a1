/*
 * Decodes incoming telnet bytes, negotiates options and encodes outgoing data, touching no socket.
 * TelnetDecoder::feed() is a state machine that reports when a byte completes something; a
 * completed negotiation's verb and option are what TelnetOptions::receive() takes. Answers and
 * requests are appended to a byte vector that the caller has to send. The two append functions
 * write the escaping that the decoder undoes.
 */
#include "telnetcodec.h"

#include <utility>

// Handles one byte and keeps its place in state between calls, so a sequence may be split anywhere
// between reads. The bytes 255 251 44 give Pending, Pending, then Negotiation with verb 251 and
// option 44.
TelnetDecoder::Step TelnetDecoder::feed(unsigned char byte)
{
    switch (state) {
    case State::Data:
        if (byte == telnet::Iac) {
            state = State::Command;
            return Step::Pending;
        }
        lastData = byte;
        return Step::Data;
    case State::Command:
        // Most commands end with this byte, so Data is set first; only the four verbs and Sb
        // replace it.
        state = State::Data;
        switch (byte) {
        // A doubled 255 is one data byte of that value.
        case telnet::Iac:
            lastData = byte;
            return Step::Data;
        case telnet::Will:
        case telnet::Wont:
        case telnet::Do:
        case telnet::Dont:
            lastVerb = byte;
            state = State::Option;
            return Step::Pending;
        case telnet::Sb:
            // Only the size and the flag are reset. The last subnegotiation therefore stays
            // readable until the next one starts.
            subSize = 0;
            overlong = false;
            state = State::Sub;
            return Step::Pending;
        default:
            // NOP, GA, a stray SE and the like carry nothing a serial line needs.
            return Step::Pending;
        }
    case State::Option:
        lastOption = byte;
        state = State::Data;
        return Step::Negotiation;
    case State::Sub:
        if (byte == telnet::Iac) {
            state = State::SubCommand;
            return Step::Pending;
        }
        break;
    case State::SubCommand:
        if (byte == telnet::Se) {
            state = State::Data;
            return Step::Subnegotiation;
        }
        if (byte != telnet::Iac) {
            // A command inside a subnegotiation means its IAC SE was lost: the subnegotiation is
            // dropped and the command taken as one, so the stream gets back in step.
            state = State::Command;
            // The nested call goes no deeper, since the Command state does not call feed(). After
            // 255 250 44, the bytes 255 251 3 thus come out as a negotiation of option 3.
            return feed(byte);
        }
        // A doubled 255 inside the subnegotiation: the break leads to the code below, which stores
        // it once.
        state = State::Sub;
        break;
    }
    // The 64th byte still fits. The 65th sets overlong, which makes subnegotiationSize() 0, while
    // the state machine reads on to IAC SE.
    if (subSize < MaxSubnegotiation)
        sub[subSize++] = byte;
    else
        overlong = true;
    return Step::Pending;
}

TelnetOptions::TelnetOptions(std::vector<unsigned char> localOptions,
                             std::vector<unsigned char> remoteOptions)
{
    for (const unsigned char option : localOptions)
        localWanted[option] = true;
    for (const unsigned char option : remoteOptions)
        remoteWanted[option] = true;
}

void TelnetOptions::start(std::vector<unsigned char> *out)
{
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int option = 0; option < 256; ++option) {
        if (localWanted[option]) {
            // WantYes makes negotiate() take the coming DO as an answer, not as a request that
            // needs a reply.
            local[option] = State::WantYes;
            out->insert(out->end(),
                        {telnet::Iac, telnet::Will, static_cast<unsigned char>(option)});
        }
        if (remoteWanted[option]) {
            remote[option] = State::WantYes;
            out->insert(out->end(), {telnet::Iac, telnet::Do, static_cast<unsigned char>(option)});
        }
    }
}

void TelnetOptions::receive(unsigned char verb, unsigned char option,
                            std::vector<unsigned char> *out)
{
    switch (verb) {
    case telnet::Do:
    case telnet::Dont:
        // DO and DONT concern what this side does, so they change local and are answered with WILL
        // or WONT; WILL and WONT concern the other side.
        negotiate(local, localWanted, option, verb == telnet::Do, telnet::Will, telnet::Wont, out);
        break;
    case telnet::Will:
    case telnet::Wont:
        negotiate(remote, remoteWanted, option, verb == telnet::Will, telnet::Do, telnet::Dont,
                  out);
        break;
    default:
        break;
    }
}

void TelnetOptions::negotiate(State *states, const bool *wanted, unsigned char option, bool enable,
                              unsigned char yes, unsigned char no, std::vector<unsigned char> *out)
{
    // The state is No from here on unless the option is accepted below, so refusals and
    // switch-offs need no assignment of their own.
    const State was = std::exchange(states[option], State::No);
    if (enable) {
        // An answer to this side's own request needs no answer; an option already on is not
        // acknowledged again.
        if (was != State::No || wanted[option]) {
            // From WantYes, a DO gives Yes silently; from No, a wanted option gives Yes and a
            // WILL.
            states[option] = State::Yes;
            if (was == State::No)
                out->insert(out->end(), {telnet::Iac, yes, option});
        } else {
            out->insert(out->end(), {telnet::Iac, no, option});
        }
    } else if (was == State::Yes) {
        // Only turning an option off is answered; a refusal of a request, or of something
        // already off, is not.
        out->insert(out->end(), {telnet::Iac, no, option});
    }
}

void appendTelnetData(std::vector<unsigned char> *out, const unsigned char *data, int size)
{
    for (int i = 0; i < size; ++i) {
        // The bytes 1 255 2 become 1 255 255 2. data must not point into *out, whose storage may
        // move as it grows.
        out->push_back(data[i]);
        if (data[i] == telnet::Iac)
            out->push_back(telnet::Iac);
    }
}

// Only the value is escaped; command is written as it stands and so must not be 255. Command 1
// with the value 0 255 gives 255 250 44 1 0 255 255 255 240.
void appendComPortCommand(std::vector<unsigned char> *out, unsigned char command,
                          const unsigned char *value, int size)
{
    out->insert(out->end(), {telnet::Iac, telnet::Sb, telnet::ComPortOption, command});
    appendTelnetData(out, value, size);
    out->insert(out->end(), {telnet::Iac, telnet::Se});
}
