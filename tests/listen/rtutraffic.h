/*
 * Builds Modbus RTU frames as pairs of raw bytes and the description that belongs to them, so that
 * a stream and the frames it holds come from one source. Most builders lay out a body of address,
 * function and fields, then pass it to makeFrame, which reads the header back from it and appends
 * the CRC; echo instead copies a finished frame. pollCycle puts such frames in line order, each
 * answer right after its request, joined flattens them into a stream, and describe turns them into
 * text. Nothing is random or shared, so equal arguments give equal frames.
 */
#pragma once

// RTU frames built by hand for the listening tests, and a poll cycle as a master and its
// slaves put it on a line.
#include "modbus/crc16.h"
#include "modbus/framefinder.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// One sequence after the other: bytes or frames.
template <typename T> std::vector<T> operator+(std::vector<T> a, const std::vector<T> &b)
{
    // The left operand was taken by value, so the caller's sequence stays as it was and adding a
    // sequence to itself works.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes withCrc(Bytes body)
{
    const int crc = Crc16(body.data(), static_cast<int>(body.size()));
    // The CRC goes low byte first, unlike the words of the body: 0x9BC6 is sent as C6 9B.
    body.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    body.push_back(static_cast<std::uint8_t>(crc >> 8));
    return body;
}

inline void appendWord(Bytes &bytes, int value)
{
    // High byte first, and only the low 16 bits are kept: 9999 is 0x270F, sent as 27 0F.
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

// Data bytes that differ from frame to frame, so that no two frames are alike by chance.
inline void appendData(Bytes &bytes, int count, int seed)
{
    // The bytes depend on seed and position alone: seed 4 starts 153, 164, 175, and sums past 255
    // wrap.
    for (int i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(seed * 37 + i * 11 + 5));
}

// The body comes without its CRC and needs two bytes at least, three for an exception. Reference
// and quantity are not read from it, so the caller must pass what the bytes say, or leave -1 where
// the frame states none.
inline HeardFrame makeFrame(FrameKind kind, Bytes body, int reference = -1, int quantity = -1,
                            bool answersRequest = false)
{
    HeardFrame frame;
    frame.kind = kind;
    frame.address = body[0];
    // Drops the exception bit, so that 0x83 is described as function 3.
    frame.function = body[1] & 0x7F;
    frame.reference = reference;
    frame.quantity = quantity;
    frame.exceptionCode = kind == FrameKind::Exception ? body[2] : 0;
    frame.answersRequest = answersRequest;
    // Last use of the body, which is moved from here; the header fields must be read before.
    frame.bytes = withCrc(std::move(body));
    return frame;
}

// Functions 1 to 4, and 5 and 6 with value for quantity.
inline HeardFrame request(int slave, int function, int reference, int quantity)
{
    Bytes body{static_cast<std::uint8_t>(slave), static_cast<std::uint8_t>(function)};
    appendWord(body, reference);
    appendWord(body, quantity);
    // For 5 and 6 the last word is the value written, such as 0xFF00, while the description says
    // one item.
    const bool single = function == 5 || function == 6;
    return makeFrame(FrameKind::Request, body, reference, single ? 1 : quantity);
}

// The echo that answers a write of function 5 or 6.
inline HeardFrame echo(const HeardFrame &write)
{
    // The copy keeps bytes, CRC, reference and quantity; pollCycle uses it for the mask write too,
    // whose reply is also identical.
    HeardFrame frame = write;
    frame.kind = FrameKind::Reply;
    frame.answersRequest = true;
    return frame;
}

// Takes the data length in bytes, not the quantity asked: 10 registers need 20, 37 coils need 5.
// It must fit the one-byte count.
inline HeardFrame readReply(int slave, int function, int dataBytes, bool answersRequest = true)
{
    Bytes body{static_cast<std::uint8_t>(slave), static_cast<std::uint8_t>(function),
               static_cast<std::uint8_t>(dataBytes)};
    appendData(body, dataBytes, slave + function);
    return makeFrame(FrameKind::Reply, body, -1, -1, answersRequest);
}

// Functions 15 and 16.
inline HeardFrame writeMultiple(int slave, int function, int reference, int quantity)
{
    Bytes body{static_cast<std::uint8_t>(slave), static_cast<std::uint8_t>(function)};
    appendWord(body, reference);
    appendWord(body, quantity);
    // Coils are packed eight to a byte, rounded up: 10 coils take 2 bytes; registers take two
    // each.
    const int dataBytes = function == 15 ? (quantity + 7) / 8 : 2 * quantity;
    body.push_back(static_cast<std::uint8_t>(dataBytes));
    appendData(body, dataBytes, slave);
    return makeFrame(FrameKind::Request, body, reference, quantity);
}

inline HeardFrame writeMultipleReply(int slave, int function, int reference, int quantity)
{
    Bytes body{static_cast<std::uint8_t>(slave), static_cast<std::uint8_t>(function)};
    appendWord(body, reference);
    appendWord(body, quantity);
    // The reply repeats reference and quantity without the data, and is marked as an answer, so it
    // belongs right after its request.
    return makeFrame(FrameKind::Reply, body, reference, quantity, true);
}

inline HeardFrame maskWrite(int slave, int reference, int andMask, int orMask)
{
    Bytes body{static_cast<std::uint8_t>(slave), 22};
    appendWord(body, reference);
    appendWord(body, andMask);
    appendWord(body, orMask);
    // The masks appear only in the bytes; the quantity is 1 because one register is changed.
    return makeFrame(FrameKind::Request, body, reference, 1);
}

inline HeardFrame readWrite(int slave, int readReference, int readQuantity, int writeReference,
                            int writeQuantity)
{
    Bytes body{static_cast<std::uint8_t>(slave), 23};
    appendWord(body, readReference);
    appendWord(body, readQuantity);
    appendWord(body, writeReference);
    appendWord(body, writeQuantity);
    body.push_back(static_cast<std::uint8_t>(2 * writeQuantity));
    appendData(body, 2 * writeQuantity, slave);
    // Only the read half is described; the write reference and quantity are found in the bytes
    // alone.
    return makeFrame(FrameKind::Request, body, readReference, readQuantity);
}

// Takes the plain function and sets the high bit itself: 3 is sent as 0x83.
inline HeardFrame exception(int slave, int function, int code, bool answersRequest = true)
{
    return makeFrame(FrameKind::Exception,
                     {static_cast<std::uint8_t>(slave), static_cast<std::uint8_t>(function | 0x80),
                      static_cast<std::uint8_t>(code)},
                     -1, -1, answersRequest);
}

// One poll cycle of a master with functions 1 to 6, 15, 16, 22 and 23, normal and exception
// replies, a slave that never answers and one asked twice the same, a broadcast, and a slave at
// an address above 247.
inline std::vector<HeardFrame> pollCycle()
{
    // These three are named because each is needed twice, as the request and as the source of its
    // echo.
    const HeardFrame coil = request(17, 5, 0xAC, 0xFF00);
    const HeardFrame holding = request(17, 6, 1, 3);
    const HeardFrame mask = maskWrite(9, 4, 0xF2, 0x25);
    return {
        request(1, 3, 0, 10),
        readReply(1, 3, 20),
        request(1, 4, 100, 2),
        readReply(1, 4, 4),
        request(2, 1, 0x13, 37),
        readReply(2, 1, 5),
        request(2, 2, 0, 16),
        readReply(2, 2, 2),
        request(10, 3, 9999, 1),
        exception(10, 3, 2),
        request(33, 3, 0, 1),
        writeMultiple(0, 16, 16, 2),
        request(250, 3, 0, 2),
        readReply(250, 3, 4),
        coil,
        echo(coil),
        holding,
        echo(holding),
        writeMultiple(247, 15, 0x13, 10),
        writeMultipleReply(247, 15, 0x13, 10),
        writeMultiple(247, 16, 1, 2),
        writeMultipleReply(247, 16, 1, 2),
        writeMultiple(5, 16, 40, 3),
        exception(5, 16, 4),
        mask,
        echo(mask),
        readWrite(1, 0, 2, 10, 1),
        readReply(1, 23, 4),
        request(1, 3, 0, 10),
        readReply(1, 3, 20),
    };
}

inline Bytes joined(const std::vector<HeardFrame> &frames)
{
    // No gap or separator is kept between frames, so their bounds follow from the bytes alone.
    Bytes bytes;
    for (const HeardFrame &frame : frames)
        bytes.insert(bytes.end(), frame.bytes.begin(), frame.bytes.end());
    return bytes;
}

inline QString describe(const HeardFrame &frame)
{
    // Indexed by the value of FrameKind, so the order here must match its enumerators.
    static const char *const kinds[] = {"request", "reply", "exception"};
    QString hex;
    for (const std::uint8_t byte : frame.bytes)
        hex += QString::asprintf("%02x", byte);
    return QString::asprintf("%s slave %d function %d reference %d quantity %d code %d%s ",
                             kinds[static_cast<int>(frame.kind)], frame.address, frame.function,
                             frame.reference, frame.quantity, frame.exceptionCode,
                             frame.answersRequest ? " answers" : "") +
           hex;
}

inline QStringList describe(const std::vector<HeardFrame> &frames)
{
    QStringList lines;
    for (const HeardFrame &frame : frames)
        lines << describe(frame);
    return lines;
}
