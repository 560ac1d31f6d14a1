#pragma once

// What is wrong with a reply that came whole, its framing checked (address and CRC over RTU,
// the MBAP header over TCP), but that breaks the protocol all the same. Devices do: each fault
// is named, so a technician can tell a vendor what their device sent.
enum class ReplyFault
{
    None,
    // Neither the function asked nor its exception.
    WrongFunction,
    // Ends before its fixed fields, or before the byte count it gives.
    Truncated,
    // Bytes beyond what the reply says it holds.
    TrailingBytes,
    // Device identification: a MEI type other than 0x0E.
    WrongMeiType,
    // Device identification: a read code not asked for (a stream may be answered at a lower
    // one: a device answers at its own level).
    WrongReadCode,
    // Device identification: "more follows" neither 0x00 nor 0xFF.
    BadMoreFollows,
    // Device identification: fewer objects than its count, the last one whole.
    ObjectsMissing,
    // Device identification: an object whose length runs past the reply's end.
    ObjectCut,
    // A stream's next object id that does not grow: asking it would go round in a circle.
    NextObjectNotGrowing,
    // An object that one stream returns twice.
    ObjectRepeated,
    // "More follows" still, after as many requests as a stream may take.
    EndlessPaging
};
