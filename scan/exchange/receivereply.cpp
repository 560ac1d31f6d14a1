#include "receivereply.h"

#include "serial/serialport.h"

#include <algorithm>

ReceivedReply ReceiveReply(SerialPort &port, const unsigned char *request,
                           const unsigned char *previousRequest,
                           unsigned char (&receiveArea)[ReceiveAreaSize], int readFunction,
                           int registerCount)
{
    ReceivedReply reply;
    reply.waiting = port.bytesWaiting();
    if (reply.waiting < 0) {
        reply.portFailed = true;
        return reply;
    }
    if (reply.waiting == 0)
        return reply;
    reply.received = port.read(receiveArea, std::min(reply.waiting, ReceiveAreaSize));
    if (reply.received < 0) {
        reply.portFailed = true;
        return reply;
    }
    // The area holds an echo and the two longest answers: more than that is never an answer.
    if (reply.received < reply.waiting) {
        reply.judgement.garbled = true;
        return reply;
    }
    reply.judgement = JudgeWaitingBytes(request, previousRequest, receiveArea, reply.received,
                                        readFunction, registerCount);
    return reply;
}
