#pragma once

#include "modbus/frame.h"

class SerialPort;

struct ReceivedReply
{
    // The line failed while asking what is waiting or reading it: the port is gone.
    bool portFailed = false;
    WaitingBytesJudgement judgement;
};

// Takes what is waiting on the line after a request and judges it (see JudgeWaitingBytes).
// Reads only when the count could hold an answer, never more than fits the receive area,
// whatever the line delivers.
ReceivedReply ReceiveReply(SerialPort &port, const unsigned char *request,
                           const unsigned char *previousRequest,
                           unsigned char (&receiveArea)[ReceiveAreaSize], int readFunction,
                           int registerCount);
