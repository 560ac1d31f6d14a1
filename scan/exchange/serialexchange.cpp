#include "serialexchange.h"

#include "asciiexchange.h"
#include "rtuexchange.h"

std::unique_ptr<SerialExchange> serialExchange(Framing framing, SerialPort &port,
                                               const LineSettings &line, StopSignal &stop,
                                               ReplyWait wait)
{
    if (framing == Framing::Ascii)
        return std::make_unique<AsciiExchange>(port, line, stop, wait);
    return std::make_unique<RtuExchange>(port, line, stop, wait);
}
