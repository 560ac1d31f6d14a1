#pragma once

#include "modbus/frame.h"

class SerialPort;

struct ReceivedReply
{
    // The line failed while asking what is waiting or reading it: the port is gone.
    bool portFailed = false;
    // Bytes that were waiting, and how many of them were read into the receive area: all, unless
    // more were waiting than it holds, which no answer is.
    int waiting = 0;
    int received = 0;
    WaitingBytesJudgement judgement;
};

// Takes what is waiting on the line after a request and judges it (see JudgeWaitingBytes).
// Everything waiting is read, never more than fits the receive area, whatever the line
// delivers, so that what came back can be shown even when it answers nothing.
ReceivedReply ReceiveReply(SerialPort &port, const unsigned char *request,
                           const unsigned char *previousRequest,
                           unsigned char (&receiveArea)[ReceiveAreaSize], int readFunction,
                           int registerCount);
