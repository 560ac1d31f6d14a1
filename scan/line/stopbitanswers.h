#pragma once

#include "modbus/pdu.h"
#include "scanend.h"
#include "serial/linesettings.h"

#include <optional>
#include <vector>

// The replies of a scan's answered probes, to tell a device that answers at both stop-bit
// settings from two devices.
class StopBitAnswers
{
public:
    // Records a probe's reply. When the same address gave the same reply at the same speed, data
    // bits and parity with the other stop bits, gives the two settings: one device.
    std::optional<StopBitTwin> note(const LineSettings &settings, int address, const Pdu &reply);

private:
    struct Answer
    {
        LineSettings settings;
        int address = 0;
        Pdu reply;
    };
    std::vector<Answer> answers;
};
