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

steady_clock::time_point replyWaitEnd(steady_clock::time_point deadline, bool replyComing,
                                      steady_clock::time_point lastArrival,
                                      steady_clock::duration pause, steady_clock::time_point latest)
{
    return std::min(replyComing ? std::max(deadline, lastArrival + pause) : deadline, latest);
}
