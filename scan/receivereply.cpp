#include "receivereply.h"

#include "serial/serialport.h"

#include <algorithm>

ReceivedReply ReceiveReply(SerialPort &port, const unsigned char *request,
                           const unsigned char *previousRequest,
                           unsigned char (&receiveArea)[ReceiveAreaSize], int readFunction,
                           int registerCount)
{
    ReceivedReply reply;
    const int waiting = port.bytesWaiting();
    if (waiting < 0) {
        reply.portFailed = true;
        return reply;
    }
    if (!WaitingCountPlausible(waiting, previousRequest != nullptr, readFunction, registerCount))
        return reply;
    const int received = port.read(receiveArea, std::min(waiting, ReceiveAreaSize));
    if (received < 0) {
        reply.portFailed = true;
        return reply;
    }
    reply.judgement = JudgeWaitingBytes(request, previousRequest, receiveArea, received,
                                        readFunction, registerCount);
    return reply;
}
