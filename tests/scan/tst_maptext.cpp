#include "scan/maptext.h"

#include <QtTest>

Q_DECLARE_METATYPE(TableMap)

// The words of a map are what users paste into point lists: each shape of range list once.
class TestMapText : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<TableMap>("map");
        QTest::addColumn<QString>("line");

        TableMap holding;
        holding.readable = {{0, 9}, {100, 119}};
        QTest::newRow("ranges") << holding << "holding registers: 0-9, 100-119";
        TableMap input;
        input.table = MapTable::InputRegisters;
        QTest::newRow("none") << input << "input registers: none";
        TableMap coils;
        coils.table = MapTable::Coils;
        coils.readable = {{0, 15}, {17, 17}};
        coils.noAnswer = {{9000, 9099}, {65535, 65535}};
        QTest::newRow("single addresses and no answer")
            << coils << "coils: 0-15, 17 (no answer: 9000-9099, 65535)";
        TableMap discrete;
        discrete.table = MapTable::DiscreteInputs;
        discrete.noAnswer = {{0, 9999}};
        QTest::newRow("nothing but silence")
            << discrete << "discrete inputs: none (no answer: 0-9999)";
    }

    void lines()
    {
        QFETCH(TableMap, map);
        QFETCH(QString, line);
        QCOMPARE(tableMapLine(map), line);
    }
};

QTEST_APPLESS_MAIN(TestMapText)
#include "tst_maptext.moc"
