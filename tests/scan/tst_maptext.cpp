/*
 * Checks the wording that tableMapLine() gives a TableMap, one data row for each shape of map. The
 * maps are filled in by hand, so no port, device or thread takes part. Qt Test calls lines_data()
 * first, then runs lines() once for each row.
 */
#include "report/maptext.h"

#include <QtTest>

// Lets QTest store a TableMap in a data column and QFETCH take it out again.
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

        // Table and end stay unset here, so this row also pins their defaults: holding registers,
        // with no ending words.
        TableMap holding;
        holding.readable = {{0, 9}, {100, 119}};
        QTest::newRow("ranges") << holding << "holding registers: 0-9, 100-119";
        TableMap input;
        input.table = MapTable::InputRegisters;
        QTest::newRow("none") << input << "input registers: none";
        // A range whose ends are equal prints as one number: {17, 17} gives "17".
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
        TableMap unsupported;
        unsupported.end = TableMap::End::NotSupported;
        QTest::newRow("not supported") << unsupported << "holding registers: not supported";
        // The address after "after" is searched.last, 57, not the last readable one, 9.
        TableMap cut;
        cut.readable = {{0, 9}};
        cut.noAnswer = {{55, 57}};
        cut.end = TableMap::End::DeviceStoppedAnswering;
        cut.searched = {0, 57};
        QTest::newRow("device stopped answering")
            << cut
            << "holding registers: 0-9 (no answer: 55-57); device stopped answering after 57";
        TableMap lost;
        lost.table = MapTable::InputRegisters;
        lost.end = TableMap::End::Lost;
        lost.searched = {100, 140};
        QTest::newRow("line lost") << lost << "input registers: none; line lost after 140";
        // A last address below the first, 99 under 100, marks an empty search, hence "not
        // searched" where the row above, searched to 140, says "none".
        TableMap notReached;
        notReached.table = MapTable::Coils;
        notReached.end = TableMap::End::Stopped;
        notReached.searched = {100, 99};
        QTest::newRow("not reached") << notReached << "coils: not searched; stopped";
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
