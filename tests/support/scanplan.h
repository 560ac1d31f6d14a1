#pragma once

#include "scan/pollthread.h"

#include <vector>

// Addresses first to last, in order.
inline std::vector<int> addressRange(int first, int last)
{
    std::vector<int> addresses;
    for (int address = first; address <= last; ++address)
        addresses.push_back(address);
    return addresses;
}

// Gives a worker a whole plan, list by list as the window does; the read query defaults to the
// form's (holding registers 1 and 2).
inline void fillPlan(PollThread &worker, const std::vector<int> &speeds,
                     const std::vector<int> &dataBits, const std::vector<int> &parities,
                     const std::vector<int> &stopBits, const std::vector<int> &addresses,
                     int timeout = 20, int readFunction = 3, int registerAddress = 1,
                     int registerCount = 2)
{
    worker.ClearSettings();
    for (int v : speeds)
        worker.AddSpeed(v);
    for (int v : dataBits)
        worker.AddDataBits(v);
    for (int v : parities)
        worker.AddParity(v);
    for (int v : stopBits)
        worker.AddStopBits(v);
    for (int v : addresses)
        worker.AddAddress(v);
    worker.SetReadFunction(readFunction);
    worker.SetRegisterAddress(registerAddress);
    worker.SetRegisterCount(registerCount);
    worker.SetResponseTimeout(timeout);
}
