#pragma once

#include "serialport.h"

#include <memory>

// The backends for lines behind device servers; remotename.h describes their names, which
// open() takes as they are.
std::unique_ptr<SerialPort> createRfc2217SerialPort();
std::unique_ptr<SerialPort> createRawTcpSerialPort();
