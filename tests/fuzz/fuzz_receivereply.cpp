// Feeds arbitrary line contents to the probe's reply handling. Input layout: read function,
// register count (two bytes, so counts far past 255 are tried too), slave address, register
// address (two bytes), the slave address of the probe before (0: none, so no late answer can
// count), then the bytes the line delivers, of any length.
#include "scan/receivereply.h"
#include "serial/serialport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// A line whose input queue holds exactly the given bytes.
class FuzzLine final : public SerialPort
{
public:
    FuzzLine(const std::uint8_t *bytes, int size) : bytes(bytes), size(size) {}
    bool open(const QString &) override { return true; }
    bool isOpen() const override { return true; }
    void close() override {}
    LineSetup configure(const LineSettings &) override { return LineSetup::Applied; }
    LineSetup configureForListening(const LineSettings &) override { return LineSetup::Applied; }
    bool purgeOutput() override { return true; }
    bool purgeInput() override { return true; }
    bool write(const unsigned char *, int) override { return true; }
    int bytesWaiting() override { return size - offset; }
    int read(unsigned char *data, int maxSize) override
    {
        const int n = std::min(maxSize, size - offset);
        std::memcpy(data, bytes + offset, static_cast<std::size_t>(n));
        offset += n;
        return n;
    }
    QString errorString() const override { return {}; }

private:
    const std::uint8_t *bytes;
    int size;
    int offset = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    constexpr std::size_t header = 7;
    if (size < header || size > 1 << 20)
        return 0;
    const int function = data[0];
    const int count = data[1] | (data[2] << 8);
    const int slave = data[3];
    const int registerAddress = data[4] | (data[5] << 8);
    const int previousSlave = data[6];

    unsigned char request[RequestSize];
    BuildReadRequest(request, slave, function, registerAddress, count);
    unsigned char previousRequest[RequestSize];
    BuildReadRequest(previousRequest, previousSlave, function, registerAddress, count);
    unsigned char receiveArea[ReceiveAreaSize];
    FuzzLine line(data + header, static_cast<int>(size - header));
    ReceiveReply(line, request, previousSlave != 0 ? previousRequest : nullptr, receiveArea,
                 function, count);
    return 0;
}
