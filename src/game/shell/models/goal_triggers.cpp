/*
 * Turns mission counters into values for goal listeners. The base class holds the counters and the
 * handlers and decides when to send; each derived trigger names the counters it watches and
 * computes its values from them. A missing counter is read as 0.
 */
#include "game/shell/api/goal_triggers.hpp"

namespace game {

// Keeps a plain pointer, so the counters must outlive the trigger or its `Dispose`. The pointer is
// set before `Push`, which dereferences it unchecked.
void ValueMissionTrigger::Initialize(const IMissionCounters& counters) {
    _counters = &counters;
    _watched = GetGroupsForSubscribe();
    Push();
}

runtime::Connection
ValueMissionTrigger::SubscribeTriggered(std::function<void(const TriggerValues&)> handler) {
    return _triggered.Subscribe(std::move(handler));
}

void ValueMissionTrigger::OnCounterUpdated() {
    if (_counters)
        Push();
}

void ValueMissionTrigger::Dispose() {
    _triggered.Clear();
    _counters = nullptr;
    _watched.clear();
}

// Without handlers nothing is computed. A handler added after `Initialize` therefore gets its
// first values at the next counter update, not on subscribing.
void ValueMissionTrigger::Push() {
    if (_triggered.Empty())
        return;
    const TriggerValues values = GetValue(*_counters);
    _triggered.Raise(values);
}

std::vector<MissionCounter> CategoryServedTrigger::GetGroupsForSubscribe() const {
    return {MissionCounter::ServedCategoryDict};
}

TriggerValues CategoryServedTrigger::GetValue(const IMissionCounters& counters) const {
    return TriggerValues(counters.ServedCategory(_category).value_or(0));
}

// Carries over the configured category only; handlers and counters stay behind, so the copy needs
// its own `Initialize`.
std::unique_ptr<IEcsTrigger> CategoryServedTrigger::Clone() const {
    auto copy = std::make_unique<CategoryServedTrigger>();
    copy->_category = _category;
    return copy;
}

std::vector<MissionCounter> CustomersLimitTrigger::GetGroupsForSubscribe() const {
    return {MissionCounter::PassedCustomers, MissionCounter::CustomersLimit};
}

TriggerValues CustomersLimitTrigger::GetValue(const IMissionCounters& counters) const {
    return TriggerValues(counters.Value(MissionCounter::PassedCustomers).value_or(0),
                         counters.Value(MissionCounter::CustomersLimit).value_or(0));
}

std::unique_ptr<IEcsTrigger> CustomersLimitTrigger::Clone() const {
    return std::make_unique<CustomersLimitTrigger>();
}

std::vector<MissionCounter> TimeLimitTrigger::GetGroupsForSubscribe() const {
    return {MissionCounter::MissionTimeLimit};
}

TriggerValues TimeLimitTrigger::GetValue(const IMissionCounters& counters) const {
    const auto countdown = counters.TimeLimit();
    return countdown ? TriggerValues(countdown->remaining, countdown->full) : TriggerValues(0);
}

std::unique_ptr<IEcsTrigger> TimeLimitTrigger::Clone() const {
    return std::make_unique<TimeLimitTrigger>();
}

} // namespace game
