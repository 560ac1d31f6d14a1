/*
 * Builds the read request of a probe and judges the bytes that come back. ReplyAccepted() drops an
 * echo of the request, then wants an acceptable length and a matching CRC; WaitingCountPlausible()
 * puts the same length rule to a bare count. The caller owns the buffers.
 */
#include "modbusframe.h"

#include "crc16.h"

#include <cstring>

void BuildReadRequest(unsigned char *frame, int slaveAddress, int readFunction, int registerAddress,
                      int registerCount)
{
    frame[0] = static_cast<unsigned char>(slaveAddress);
    frame[1] = static_cast<unsigned char>(readFunction);
    frame[2] = static_cast<unsigned char>(registerAddress / 256);
    frame[3] = static_cast<unsigned char>(registerAddress % 256);
    frame[4] = 0x00;
    frame[5] = static_cast<unsigned char>(registerCount % 256);
    const int crc = Crc16(frame, 6);
    // The CRC goes low byte first, unlike the address: 0x1234 leaves as 34 12.
    frame[6] = static_cast<unsigned char>(crc & 0xFF);
    frame[7] = static_cast<unsigned char>(crc >> 8);
}

int NormalReplyLength(int readFunction, int registerCount)
{
    // Bits fill whole bytes: 10 coils need (10 + 7) / 8 = 2, so 7 in all; 10 registers need 25.
    if (readFunction <= 2)
        return (registerCount + 7) / 8 + 5;
    return 2 * registerCount + 5;
}

bool ReplyLengthAcceptable(int length, int readFunction, int registerCount)
{
    return length == ExceptionReplySize || length == NormalReplyLength(readFunction, registerCount);
}

bool WaitingCountPlausible(int waiting, int readFunction, int registerCount)
{
    return ReplyLengthAcceptable(waiting, readFunction, registerCount) ||
           ReplyLengthAcceptable(waiting - RequestSize, readFunction, registerCount);
}

bool ReplyCrcValid(const unsigned char *bytes, int length)
{
    // Keeps both CRC indexes within the buffer.
    if (length < 3)
        return false;
    const int crc = Crc16(bytes, length - 2);
    return bytes[length - 2] == (crc & 0xFF) && bytes[length - 1] == (crc >> 8);
}

bool ReplyAccepted(const unsigned char *request, const unsigned char *bytes, int length,
                   int readFunction, int registerCount)
{
    if (length >= RequestSize && std::memcmp(bytes, request, RequestSize) == 0) {
        bytes += RequestSize;
        length -= RequestSize;
    }
    return ReplyLengthAcceptable(length, readFunction, registerCount) &&
           ReplyCrcValid(bytes, length);
}
