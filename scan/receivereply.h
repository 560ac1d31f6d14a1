#pragma once

#include "modbusframe.h"

class SerialPort;

// Takes what is waiting on the line after a request and says whether it is an answer to it.
// Reads only when the count could hold one, never more than fits the receive area, whatever
// the line delivers.
bool ReceiveReply(SerialPort &port, const unsigned char *request,
                  unsigned char (&receiveArea)[ReceiveAreaSize], int readFunction,
                  int registerCount);
