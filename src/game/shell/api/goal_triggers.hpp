// Mission goal triggers: each watches some counters of the mission and pushes the current value (and,
// where it knows one, the target) to its handlers every time a watched counter changes. A trigger
// reads the counters afresh on each push; a missing counter reads as 0. The same object serves every
// play of its mission: `Initialize` replaces what it watches, `Dispose` drops handlers and source.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "runtime/event.hpp"
#include "runtime/ordered_map.hpp"

#include <optional>
#include <vector>

namespace game {

struct TriggerValues {
    explicit TriggerValues(double v)
        : Current(v) {}
    TriggerValues(double current, double target)
        : Current(current)
        , Target(target) {}

    double Current = 0;
    std::optional<double> Target;

    friend bool operator==(const TriggerValues&, const TriggerValues&) = default;
};

/// The mission counters a trigger may watch.
enum class MissionCounter {
    ServedCategoryDict,
    AbandonedCustomers,
    PassedCustomers,
    CustomersLimit,
    ServedCustomers,
    MissionSoftCurrency,
    DiscardedItemsCount,
    PerfectlyServedCustomers,
    ProductionSpoiledCount,
    MissionServiceScore,
    MissionTimeLimit, ///< the entity marked as the mission's time limit, with its countdown
};

/// The counters of one mission as the triggers read them; the mission fills it.
class IMissionCounters {
public:
    struct Countdown {
        double remaining = 0;
        double full = 0;
    };
    /// Items of a category handed to customers; none when the dictionary or the entry is missing.
    virtual std::optional<int> ServedCategory(const app::DbEntityId& category) const = 0;
    /// A counter's value; none when the mission has no such counter.
    virtual std::optional<double> Value(MissionCounter counter) const = 0;
    /// The countdown of the single time-limit entity; none without the entity or its timer.
    virtual std::optional<Countdown> TimeLimit() const = 0;

protected:
    ~IMissionCounters() = default;
};

class IEcsTrigger {
public:
    virtual ~IEcsTrigger() = default;
    /// Starts watching `counters` (kept until `Dispose`) and pushes once.
    virtual void Initialize(const IMissionCounters& counters) = 0;
    virtual runtime::Connection SubscribeTriggered(std::function<void(const TriggerValues&)> handler) = 0;
    /// The counters to watch, in order.
    virtual std::vector<MissionCounter> GetGroupsForSubscribe() const = 0;
    /// Called by the mission when a watched counter is replaced or committed: pushes (when there is a
    /// handler) the value read now.
    virtual void OnCounterUpdated() = 0;
    /// Drops every handler and the counters.
    virtual void Dispose() = 0;
    /// A fresh trigger of the same class and settings, for one play of a mission (configuration rows
    /// are shared and read-only).
    virtual std::unique_ptr<IEcsTrigger> Clone() const = 0;
};

class ValueMissionTrigger : public IEcsTrigger {
public:
    void Initialize(const IMissionCounters& counters) override;
    runtime::Connection SubscribeTriggered(std::function<void(const TriggerValues&)> handler) override;
    void OnCounterUpdated() override;
    void Dispose() override;
    /// The value for those counters now.
    virtual TriggerValues GetValue(const IMissionCounters& counters) const = 0;
    /// Whether `Initialize` ran since the last `Dispose`.
    bool IsWatching() const { return _counters != nullptr; }
    const std::vector<MissionCounter>& Watched() const { return _watched; }

private:
    void Push();

    const IMissionCounters* _counters = nullptr;
    std::vector<MissionCounter> _watched;
    runtime::Event<const TriggerValues&> _triggered;
};

/// A trigger reading one counter as `Current`.
template <MissionCounter C>
class SingleCounterTrigger : public ValueMissionTrigger {
public:
    std::vector<MissionCounter> GetGroupsForSubscribe() const override { return {C}; }
    TriggerValues GetValue(const IMissionCounters& counters) const override {
        return TriggerValues(counters.Value(C).value_or(0));
    }
};

class CategoryServedTrigger final : public ValueMissionTrigger {
public:
    void SetMissionGoalParams(app::DbEntityId targetId) { _category = std::move(targetId); }
    const app::DbEntityId& Category() const { return _category; }
    std::vector<MissionCounter> GetGroupsForSubscribe() const override;
    TriggerValues GetValue(const IMissionCounters& counters) const override;
    std::unique_ptr<IEcsTrigger> Clone() const override;

private:
    app::DbEntityId _category;
};

/// Customers that have left, against the mission's customer limit (0 when missing, still present).
class CustomersLimitTrigger final : public ValueMissionTrigger {
public:
    std::vector<MissionCounter> GetGroupsForSubscribe() const override;
    TriggerValues GetValue(const IMissionCounters& counters) const override;
    std::unique_ptr<IEcsTrigger> Clone() const override;
};

/// The remaining seconds of the time limit against its full seconds; 0 and no target without one.
class TimeLimitTrigger final : public ValueMissionTrigger {
public:
    std::vector<MissionCounter> GetGroupsForSubscribe() const override;
    TriggerValues GetValue(const IMissionCounters& counters) const override;
    std::unique_ptr<IEcsTrigger> Clone() const override;
};

#define GAME_SINGLE_COUNTER_TRIGGER(Name, Counter)                                                           \
    class Name final : public SingleCounterTrigger<MissionCounter::Counter> {                                \
    public:                                                                                                  \
        std::unique_ptr<IEcsTrigger> Clone() const override {                                                \
            return std::make_unique<Name>();                                                                 \
        }                                                                                                    \
    };
GAME_SINGLE_COUNTER_TRIGGER(CustomersAbandonedTrigger, AbandonedCustomers)
GAME_SINGLE_COUNTER_TRIGGER(CustomersServedTrigger, ServedCustomers)
GAME_SINGLE_COUNTER_TRIGGER(EarnedSoftTrigger, MissionSoftCurrency)
GAME_SINGLE_COUNTER_TRIGGER(ItemsDiscardedTrigger, DiscardedItemsCount)
GAME_SINGLE_COUNTER_TRIGGER(PerfectServiceTrigger, PerfectlyServedCustomers)
GAME_SINGLE_COUNTER_TRIGGER(ProductionSpoiledTrigger, ProductionSpoiledCount)
GAME_SINGLE_COUNTER_TRIGGER(ServiceScoreTrigger, MissionServiceScore)
#undef GAME_SINGLE_COUNTER_TRIGGER

} // namespace game
