#include "replypause.h"

#include "serial/adaptercheck.h"

#include <algorithm>

using namespace std::chrono;

microseconds replyPause(const SerialPort &port, microseconds frameGap)
{
    return std::max<microseconds>(frameGap, port.deliveryLatency());
}

microseconds incompleteReplyPause(const SerialPort &port, microseconds frameGap)
{
    return std::max<microseconds>(replyPause(port, frameGap), UsbDeliveryLatency);
}
