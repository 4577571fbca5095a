/*
 * Answers goal triggers by looking components up in the mission context on every call, keeping
 * nothing but the reference to that context. An empty optional means the component or entry is
 * absent, which a caller can tell apart from a counter standing at zero. Plain counters share one
 * template, while the category dictionary needs a key and the time limit returns two numbers, so
 * each has its own method.
 */
#include "game/mission/api/mission_counters.hpp"

#include "game/mission/api/mission_components.hpp"
#include "game/shell/api/game_contexts.hpp"

namespace game {

namespace {

// T must be a component whose `Value` converts to double.
template <typename T>
std::optional<double> Read(MissionContext& mission) {
    if (const T* counter = mission.Get<T>())
        return static_cast<double>(counter->Value);
    return std::nullopt;
}

} // namespace

std::optional<int> MissionCounters::ServedCategory(const app::DbEntityId& category) const {
    const auto* served = _mission.Get<CServedCategoryDict>();
    // The key is checked before `Get`, so a category without an entry gives an empty result, not a
    // count.
    if (!served || !served->ContainsKey(category))
        return std::nullopt;
    // The cast drops the fraction: an entry of 2.75 reads as 2.
    return static_cast<int>(served->Get(category));
}

std::optional<double> MissionCounters::Value(MissionCounter counter) const {
    switch (counter) {
    case MissionCounter::AbandonedCustomers:
        return Read<CAbandonedCustomers>(_mission);
    case MissionCounter::PassedCustomers:
        return Read<CPassedCustomers>(_mission);
    case MissionCounter::CustomersLimit:
        return Read<CCustomersLimit>(_mission);
    case MissionCounter::ServedCustomers:
        return Read<CServedCustomers>(_mission);
    case MissionCounter::MissionSoftCurrency:
        return Read<CMissionSoftCurrency>(_mission);
    case MissionCounter::DiscardedItemsCount:
        return Read<CDiscardedItemsCount>(_mission);
    case MissionCounter::PerfectlyServedCustomers:
        return Read<CPerfectlyServedCustomers>(_mission);
    case MissionCounter::ProductionSpoiledCount:
        return Read<CProductionSpoiledCount>(_mission);
    case MissionCounter::MissionServiceScore:
        return Read<CMissionServiceScore>(_mission);
    // Neither fits a single number; `ServedCategory` and `TimeLimit` read them.
    case MissionCounter::ServedCategoryDict:
    case MissionCounter::MissionTimeLimit:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<IMissionCounters::Countdown> MissionCounters::TimeLimit() const {
    ecs::Entity* limit = _mission.AllOf<CMissionTimeLimit>().GetSingleEntity();
    // A missing marked entity and a marked entity without a timer both end as null here.
    const CTimeoutTimer* timer = limit ? limit->Get<CTimeoutTimer>() : nullptr;
    if (!timer)
        return std::nullopt;
    return Countdown{timer->Current, timer->Max};
}

} // namespace game
