#pragma once

#include "modbus/pdu.h"
#include "scan/exchange/exchange.h"
#include "scan/exchange/handover.h"

#include <chrono>
#include <functional>
#include <map>
#include <vector>

// The four tables a Modbus device holds, each read by a function of its own.
enum class MapTable
{
    Coils,
    DiscreteInputs,
    HoldingRegisters,
    InputRegisters
};

// The function that reads the table: 1, 2, 3 or 4.
int readFunction(MapTable table);
// Holding or input registers, rather than bits.
bool holdsRegisters(MapTable table);
// The most one read of the table may ask for: 2000 bits or 125 registers, by the byte count.
int protocolLargestBlock(MapTable table);

// first to last, both included, as protocol addresses (as sent on the wire).
struct AddressRange
{
    int first = 0;
    int last = 0;
};

// What a table of a device holds within a range of addresses.
struct TableMap
{
    enum class End
    {
        // Every address of the range was judged.
        Done,
        // The device answers no read of this table at all (exception 01).
        NotSupported,
        // A stop was asked for; what was found so far is kept.
        Stopped,
        // The line or connection failed.
        Lost,
        // A read that had worked before was no longer answered.
        DeviceStoppedAnswering
    };

    MapTable table = MapTable::HoldingRegisters;
    End end = End::Done;
    // The addresses judged, from the range's first on: the whole range once Done; empty (last
    // below first) when none was.
    AddressRange searched{0, -1};
    // What can be read, ascending. A stretch is split where the device refuses a read across a
    // border inside it (separate blocks, or a value that must not be split), since a master's
    // block reads must not cross there either.
    std::vector<AddressRange> readable;
    // Addresses that got no answer at all: neither readable nor known not to be.
    std::vector<AddressRange> noAnswer;
    // The largest block read in one request, and the device's limit when it showed one (too
    // large a block answered with exception 03 or silence): the largest block it was seen to take
    // below the smallest it turned down; 0 when it showed none, or nothing was read.
    int largestRead = 0;
    int blockLimit = 0;
    // Every value read: register contents, or 0 and 1 for bits.
    std::map<int, int> values;
    // The first addresses of pairs of registers the device refused to read apart: one register
    // alone was refused, the two together read (a value of two registers that must not be split).
    std::vector<int> wholePairs;
    int requests = 0;
    HandOverMark handOver{};
};

// What to map of a device: these tables, in this order, each within one range.
struct MapPlan
{
    std::vector<MapTable> tables;
    AddressRange range{0, 9999};
};

// Where a search stands, after every request.
struct MapProgress
{
    MapTable table = MapTable::HoldingRegisters;
    int address = 0;
    int requests = 0;
    HandOverMark handOver{};
};

struct MapObserver
{
    std::function<void(const MapProgress &)> progressed;
    // Each table whose search ended, as it ends; not those left unsearched after it.
    std::function<void(const TableMap &)> tableMapped;
    // Every exchange, for a trace.
    std::function<void(const ExchangeRecord &)> exchanged;
};

// Finds exactly which addresses of the table within range can be read, by asking, as quickly as
// an exact search can. A normal reply makes its whole block readable; exception 02 says only
// that some address in the block is not, so an address is known to be unreadable only from a
// request of its own. The fewest requests any exact search can make are therefore one per
// unreadable address plus one per largest block of each readable run: the first request asks
// the largest block the protocol allows (or the device's limit, once learnt), half as much again
// while the device answers exception 03 (too large), and a run that follows a wholly readable
// block goes on at the largest block accepted; holes are asked address
// by address, a run after a hole is read in blocks that grow while reads succeed, and a run's end
// is found by halving. An address inside a readable stretch is called unreadable only after a read
// together with its neighbour failed too (a 32-bit value must not be split). aliveCheck: a read the
// device answered before (the scan's own), asked after a few silent addresses in a row to tell a
// device that stopped answering from addresses that get no answer.
TableMap mapTable(Exchange &exchange, int unit, MapTable table, AddressRange range,
                  std::chrono::milliseconds timeout, const Pdu &aliveCheck,
                  const MapObserver &observer = {});

// Every table of the plan, in its order, each searched as mapTable does. A search that was
// stopped, lost the line or found the device no longer answering ends the tables after it
// unsearched, with its end.
std::vector<TableMap> mapUnit(Exchange &exchange, int unit, const MapPlan &plan,
                              std::chrono::milliseconds timeout, const Pdu &aliveCheck,
                              const MapObserver &observer = {});

// A table no search reached: it ends as end says, nothing searched.
TableMap unsearchedTable(MapTable table, const AddressRange &range, TableMap::End end);

// The most requests a search of so many addresses makes: one per address, with an alive check
// after every few silent ones.
int mostMapRequests(const AddressRange &range);
