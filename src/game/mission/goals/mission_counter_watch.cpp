/*
 * Tells a goal trigger when the mission counters it depends on change. Start asks the trigger for
 * its counters, GroupOf maps each one to an entity group, and an update in such a group calls
 * OnCounterUpdated. The notification carries no value, so the trigger gets its access to the
 * counters from the object passed to Initialize.
 */
#include "game/mission/goals/mission_counter_watch.hpp"

#include "game/mission/api/mission_components.hpp"
#include "game/shell/api/game_contexts.hpp"

namespace game {

MissionCounterWatch::MissionCounterWatch(MissionContext& mission, IEcsTrigger& source)
    : _mission(mission)
    , _source(source)
    , _counters(mission) {}

// A second call would subscribe again and notify the trigger twice for each update.
void MissionCounterWatch::Start() {
    for (MissionCounter counter : _source.GetGroupsForSubscribe()) {
        IEcsTrigger* source = &_source; // a configuration row: it outlives this watch
        _connections += GroupOf(_mission, counter)
                            .OnEntityUpdated.Subscribe(
                                [source](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&,
                                         const ecs::ComponentPtr&) { source->OnCounterUpdated(); });
    }
    // Comes after subscribing, so a counter updated during initialisation already reaches the
    // trigger.
    _source.Initialize(_counters);
}

ecs::Group& MissionCounterWatch::GroupOf(MissionContext& mission, MissionCounter counter) {
    switch (counter) {
    case MissionCounter::ServedCategoryDict:
        return mission.AllOf<CServedCategoryDict>();
    case MissionCounter::AbandonedCustomers:
        return mission.AllOf<CAbandonedCustomers>();
    case MissionCounter::PassedCustomers:
        return mission.AllOf<CPassedCustomers>();
    case MissionCounter::CustomersLimit:
        return mission.AllOf<CCustomersLimit>();
    case MissionCounter::ServedCustomers:
        return mission.AllOf<CServedCustomers>();
    case MissionCounter::MissionSoftCurrency:
        return mission.AllOf<CMissionSoftCurrency>();
    case MissionCounter::DiscardedItemsCount:
        return mission.AllOf<CDiscardedItemsCount>();
    case MissionCounter::PerfectlyServedCustomers:
        return mission.AllOf<CPerfectlyServedCustomers>();
    case MissionCounter::ProductionSpoiledCount:
        return mission.AllOf<CProductionSpoiledCount>();
    case MissionCounter::MissionServiceScore:
        return mission.AllOf<CMissionServiceScore>();
    case MissionCounter::MissionTimeLimit:
        // Needs both components, so that a committed change to the timer of a time limit counts as
        // an update.
        return mission.AllOf<CMissionTimeLimit, CTimeoutTimer>();
    }
    // With no default label above, the compiler can warn when a new counter lacks a case.
    throw runtime::ArgumentOutOfRangeException("counter");
}

} // namespace game
