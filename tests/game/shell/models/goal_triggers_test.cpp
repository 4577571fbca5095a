/*
 * Checks how goal triggers turn mission counters into a value and an optional target. A trigger is
 * given the counters on `Initialize`, pushes to its subscribers at once, and reads the counters
 * afresh on each `OnCounterUpdated` until `Dispose`. The tests change a plain counter object
 * between updates and compare what was pushed, or call `GetValue` directly for the kinds of
 * trigger.
 */
#include "game/shell/api/goal_triggers.hpp"

#include <gtest/gtest.h>
#include <map>

namespace game {
namespace {

// Counters held in maps. A missing entry is reported as no value instead of 0, which leaves the
// default to the trigger. A watching trigger sees later changes to this object, so it has to
// outlive the watch.
struct Counters final : IMissionCounters {
    std::map<MissionCounter, double> values;
    std::map<std::string, int> served;
    std::optional<Countdown> timeLimit;

    std::optional<int> ServedCategory(const app::DbEntityId& category) const override {
        auto it = served.find(category.ToString());
        return it == served.end() ? std::nullopt : std::optional<int>(it->second);
    }
    std::optional<double> Value(MissionCounter counter) const override {
        auto it = values.find(counter);
        return it == values.end() ? std::nullopt : std::optional<double>(it->second);
    }
    std::optional<Countdown> TimeLimit() const override { return timeLimit; }
};

// Records pushes in order. The handler captures `this`, so the object must not move or go away
// while subscribed; the tests declare the connection after it, so the connection is destroyed
// first.
struct Pushes {
    std::vector<TriggerValues> seen;
    runtime::Connection Watch(IEcsTrigger& trigger) {
        return trigger.SubscribeTriggered([this](const TriggerValues& v) { seen.push_back(v); });
    }
};

TEST(GoalTriggers, PushOnInitializeAndOnEveryUpdateReadingAfresh) {
    Counters counters;
    CustomersServedTrigger trigger;
    Pushes pushes;
    // Subscribed before `Initialize`, or the first push would be missed.
    auto connection = pushes.Watch(trigger);
    trigger.Initialize(counters);
    EXPECT_EQ(trigger.Watched(), std::vector<MissionCounter>{MissionCounter::ServedCustomers});
    counters.values[MissionCounter::ServedCustomers] = 2;
    trigger.OnCounterUpdated();
    counters.values[MissionCounter::ServedCustomers] = 3;
    trigger.OnCounterUpdated(); // two replacements in one frame: two pushes
    // The leading 0 is the push from `Initialize`, when the counter had no entry yet.
    EXPECT_EQ(pushes.seen,
              (std::vector<TriggerValues>{TriggerValues(0), TriggerValues(2), TriggerValues(3)}));

    trigger.Dispose();
    // After `Dispose` an update is ignored, so the count stays at three.
    trigger.OnCounterUpdated();
    EXPECT_EQ(pushes.seen.size(), 3u);
    EXPECT_FALSE(trigger.IsWatching());

    // The same object serves the next play.
    Pushes next;
    auto again = next.Watch(trigger);
    trigger.Initialize(counters);
    // Starting again pushes the present value, 3, and nothing left over from the earlier watch.
    EXPECT_EQ(next.seen, std::vector<TriggerValues>{TriggerValues(3)});
}

TEST(GoalTriggers, ValuesAndTargetsOfEachKind) {
    Counters counters;
    // `GetValue` takes the counters as an argument, so no trigger here needs initializing.
    CustomersLimitTrigger limit;
    EXPECT_EQ(limit.GetValue(counters), TriggerValues(0, 0)); // a missing limit is a present 0
    EXPECT_EQ(limit.GetGroupsForSubscribe(),
              (std::vector<MissionCounter>{MissionCounter::PassedCustomers, MissionCounter::CustomersLimit}));
    counters.values[MissionCounter::PassedCustomers] = 4;
    counters.values[MissionCounter::CustomersLimit] = 10;
    EXPECT_EQ(limit.GetValue(counters), TriggerValues(4, 10));

    TimeLimitTrigger time;
    EXPECT_EQ(time.GetValue(counters), TriggerValues(0));
    // Unlike the customer limit, a missing time limit leaves the target empty, so no limit can be
    // told from a limit of 0.
    EXPECT_FALSE(time.GetValue(counters).Target.has_value());
    counters.timeLimit = IMissionCounters::Countdown{12.5, 90};
    EXPECT_EQ(time.GetValue(counters), TriggerValues(12.5, 90));

    CategoryServedTrigger category;
    counters.served["Roses"] = 5;
    // Five were served, but without a category the trigger has nothing to look up.
    EXPECT_EQ(category.GetValue(counters), TriggerValues(0)); // no category set
    category.SetMissionGoalParams(app::DbEntityId("Roses"));
    EXPECT_EQ(category.GetValue(counters), TriggerValues(5));
    category.SetMissionGoalParams(app::DbEntityId("Tulips"));
    EXPECT_EQ(category.GetValue(counters), TriggerValues(0));
    // The copy must carry the category along; the reference cast throws if the copy is of another
    // type.
    auto copy = category.Clone();
    EXPECT_EQ(dynamic_cast<CategoryServedTrigger&>(*copy).Category(), app::DbEntityId("Tulips"));

    counters.values[MissionCounter::MissionSoftCurrency] = 12.75;
    EXPECT_EQ(EarnedSoftTrigger().GetValue(counters), TriggerValues(12.75));
    EXPECT_EQ(ServiceScoreTrigger().GetValue(counters), TriggerValues(0));
}

TEST(GoalTriggers, WithoutHandlersNothingIsComputedAndDisposeBeforeInitializeIsHarmless) {
    // Counts how often its value is computed. `reads` is mutable because `GetValue` is const.
    struct Counting final : ValueMissionTrigger {
        mutable int reads = 0;
        std::vector<MissionCounter> GetGroupsForSubscribe() const override { return {}; }
        TriggerValues GetValue(const IMissionCounters&) const override {
            ++reads;
            return TriggerValues(1);
        }
        std::unique_ptr<IEcsTrigger> Clone() const override { return nullptr; }
    };
    Counters counters;
    Counting trigger;
    trigger.Dispose();
    trigger.Initialize(counters);
    trigger.OnCounterUpdated();
    // Neither `Initialize` nor an update computes a value while nobody listens.
    EXPECT_EQ(trigger.reads, 0);
    Pushes pushes;
    auto c = pushes.Watch(trigger);
    trigger.OnCounterUpdated();
    // Just the update counts: subscribing late computes and pushes nothing by itself.
    EXPECT_EQ(trigger.reads, 1);
}

} // namespace
} // namespace game
