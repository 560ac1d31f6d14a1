// What is asked of a device once it is found is written against the exchange alone, so it runs
// over Modbus TCP as over a serial line: the register map's search, over one connection to
// Debian's pymodbus server, finds exactly the registers the unit holds.
#include "scan/exchange/tcpexchange.h"
#include "scan/map/registermap.h"
#include "support/pymodbusserver.h"

#include <QtTest>

using namespace std::chrono_literals;

class TestTcpRegisterMap : public QObject
{
    Q_OBJECT

private slots:
    void holdingRegistersOfAUnit()
    {
        PymodbusServer server({5, 17});
        QVERIFY2(server.port() > 0, qPrintable(server.errorOutput()));
        StopSignal stop;
        TcpExchange exchange("127.0.0.1", server.port(), stop);
        QVERIFY2(exchange.open(), qPrintable(exchange.errorString()));

        // The unit holds wire addresses 0 to 99, every one of them 17.
        const TableMap map = mapTable(exchange, 17, MapTable::HoldingRegisters, {90, 109}, 2000ms,
                                      readRequestPdu(3, 1, 2));
        QCOMPARE(map.end, TableMap::End::Done);
        QCOMPARE(int(map.readable.size()), 1);
        QCOMPARE(map.readable[0].first, 90);
        QCOMPARE(map.readable[0].last, 99);
        QVERIFY(map.noAnswer.empty());
        QCOMPARE(int(map.values.size()), 10);
        for (const auto &[address, value] : map.values)
            QCOMPARE(value, 17);
    }
};

QTEST_GUILESS_MAIN(TestTcpRegisterMap)
#include "tst_tcpregistermap.moc"
