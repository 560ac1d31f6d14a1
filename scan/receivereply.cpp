#include "receivereply.h"

#include "serial/serialport.h"

#include <algorithm>

bool ReceiveReply(SerialPort &port, const unsigned char *request,
                  unsigned char (&receiveArea)[ReceiveAreaSize], int readFunction,
                  int registerCount)
{
    const int waiting = port.bytesWaiting();
    if (!WaitingCountPlausible(waiting, readFunction, registerCount))
        return false;
    const int received = port.read(receiveArea, std::min(waiting, ReceiveAreaSize));
    if (received <= 0)
        return false;
    return ReplyAccepted(request, receiveArea, received, readFunction, registerCount);
}
