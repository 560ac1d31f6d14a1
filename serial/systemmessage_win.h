#pragma once

#include <QString>

// The system's words for a Windows or Winsock error code.
QString systemMessage(unsigned long code);
