#include "followup.h"

#include <algorithm>

FollowUpEnd followUp(Exchange &exchange, const FoundDevice &found, int unit,
                     const FollowUpPlan &plan, const FollowUpObserver &observer)
{
    // Its reply times gain those of every answer it gives now.
    FoundDevice device = found;
    const std::function<void(const ExchangeRecord &)> exchanged =
        [&device, &observer](const ExchangeRecord &record) {
            noteReplyTime(record, &device.replies);
            if (observer.exchanged)
                observer.exchanged(record);
        };
    if (plan.identify) {
        IdentificationPlan identification;
        identification.timeout = plan.timeout;
        DeviceIdentification told = identifyUnit(exchange, unit, identification, exchanged);
        const IdentifiedDevice identified{device, std::move(told)};
        const bool lost = identified.identification.serverIdEnd.state == PartEnd::State::Lost;
        if (lost && observer.lost)
            observer.lost();
        if (observer.identified)
            observer.identified(identified);
        if (lost)
            return FollowUpEnd::LostIdentifying;
    }
    if (plan.map.tables.empty())
        return FollowUpEnd::Done;
    MapObserver mapObserver;
    mapObserver.progressed = observer.mapProgressed;
    mapObserver.exchanged = exchanged;
    std::vector<TableMap> tables =
        mapUnit(exchange, unit, plan.map, plan.timeout, plan.aliveCheck, mapObserver);
    const MappedDevice mapped{device, std::move(tables)};
    const bool lost =
        std::any_of(mapped.tables.begin(), mapped.tables.end(),
                    [](const TableMap &table) { return table.end == TableMap::End::Lost; });
    if (lost && observer.lost)
        observer.lost();
    if (observer.mapped)
        observer.mapped(mapped);
    return lost ? FollowUpEnd::LostMapping : FollowUpEnd::Done;
}

DeviceIdentification unaskedIdentification()
{
    DeviceIdentification identification;
    identification.objectsEnd.state = PartEnd::State::Lost;
    identification.serverIdEnd.state = PartEnd::State::Lost;
    return identification;
}

std::vector<TableMap> unaskedMap(const MapPlan &plan)
{
    std::vector<TableMap> tables;
    for (const MapTable table : plan.tables)
        tables.push_back(unsearchedTable(table, plan.range, TableMap::End::Lost));
    return tables;
}
