/*
 * Turns the line settings a client sends into the settings a simulated bus is asked with. The
 * server's thread runs both callbacks: commands update the shared line, and data sent before a
 * pause goes to the bus as one frame. An optional master thread adds traffic of its own, reading
 * the same line for each batch. The mutex guards the line and the bus between these threads and
 * callers of settings().
 */
#include "simbusfront.h"

#include "sim/heardtraffic.h"

namespace {

// RFC 2217's COM-PORT-OPTION commands that set the line, and their values.
constexpr int SetBaudRate = 1;
constexpr int SetDataSize = 2;
constexpr int SetParity = 3;
constexpr int SetStopSize = 4;

Parity parityOf(int value)
{
    switch (value) {
    case 2:
        return Parity::Odd;
    case 3:
        return Parity::Even;
    default:
        return Parity::None;
    }
}

} // namespace

SimBusFront::SimBusFront(const SimBus &simBus) : bus(simBus)
{
    server.setAnswerer([this](int command, const QByteArray &value) {
        std::lock_guard<std::mutex> lock(mutex);
        const auto byteAt = [&value](int i) { return static_cast<unsigned char>(value.at(i)); };
        // A value of 0 asks what is set, and changes nothing.
        if (command == SetBaudRate && value.size() == 4) {
            // The speed comes as four bytes, highest first: 00 00 25 80 is 0x2580, so 9600.
            const int speed = (byteAt(0) << 24) | (byteAt(1) << 16) | (byteAt(2) << 8) | byteAt(3);
            if (speed != 0)
                line.speed = speed;
        } else if (command == SetDataSize && value.size() == 1 && byteAt(0) != 0) {
            line.dataBits = byteAt(0);
        } else if (command == SetParity && value.size() == 1 && byteAt(0) != 0) {
            line.parity = parityOf(byteAt(0));
        } else if (command == SetStopSize && value.size() == 1 && byteAt(0) != 0) {
            line.stopBits = byteAt(0) == 2 ? StopBits::Two : StopBits::One;
        }
        return FakeServer::reply(command, value);
    });
    server.setLineAnswerer([this](const QByteArray &frame) {
        std::lock_guard<std::mutex> lock(mutex);
        QByteArray back;
        for (const Delivery &delivery : bus.answer(line, frame))
            back += delivery.bytes;
        return back;
    });
}

SimBusFront::~SimBusFront()
{
    // The flag must be set before the join or the master's loop would not end. The thread may not
    // exist, as startMaster() need not have been called.
    stopping = true;
    if (masterThread.joinable())
        masterThread.join();
}

void SimBusFront::startMaster(const SimMaster &master)
{
    Responder responder;
    {
        // The bus is shared with the server's thread, so the responder is fetched under the lock.
        // The new thread then works on its own copies of it and of the master.
        std::lock_guard<std::mutex> lock(mutex);
        responder = bus.responder();
    }
    masterThread = std::thread([this, master, responder] {
        using Clock = HeardTraffic::Clock;
        HeardTraffic heard(MasterTraffic(master, responder), Clock::now(), SettingsMatching::Full);
        while (!stopping) {
            // Sleeps until the next character is due but 5 ms at most, so that stopping is noticed
            // soon in a long silence.
            std::this_thread::sleep_until(
                std::min(heard.nextDue(), Clock::now() + std::chrono::milliseconds(5)));
            QByteArray bytes;
            // A character received with a parity or framing error reads as 0, as a Linux tty
            // with INPCK and without PARMRK gives it: RFC 2217 carries no error marks.
            for (const ReceivedCharacter &character : heard.takeDue(Clock::now(), settings()))
                bytes += character.parityError || character.framingError
                             ? '\0'
                             : static_cast<char>(character.value);
            // What falls due without a client is lost, as on a line nobody listens to. Without the
            // check send() would wait up to 5 seconds for a client and hold up the traffic.
            if (!bytes.isEmpty() && server.connected())
                server.send(FakeServer::escaped(bytes));
        }
    });
}

LineSettings SimBusFront::settings() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return line;
}
