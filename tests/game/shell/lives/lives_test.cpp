/*
 * Checks how lives are spent, granted, made unlimited and restored over time. Two paths change the
 * same state, the lives count and the instant of the last spent life: prices and rewards go
 * through the finance processor, while regeneration goes through the systems run by `StartLogic`
 * and `Frame`. Tests place the state directly, step the clock, run one path and compare count and
 * instant. The last test reads the price and reward records from JSON and checks their texts and
 * sums.
 */
#include "game/economy/api/prices.hpp"
#include "lives_fixture.hpp"
#include "runtime/json/serializer.hpp"

#include <optional>
#include <string>
#include <vector>

namespace lives_test {
namespace {

using namespace game;

std::shared_ptr<PlayerLivesPrice> LivesPrice(int amount) {
    return std::make_shared<PlayerLivesPrice>(amount);
}
std::shared_ptr<IReward> LivesReward(int amount) {
    return std::make_shared<PlayerLivesReward>(amount, "Icon_Lives");
}
// Grants unlimited lives for a length of time, not an amount; 3,600 is one hour.
std::shared_ptr<IReward> Unlimited(float seconds) {
    return std::make_shared<PlayerInfinityLivesReward>(seconds, "Icon_Lives_Infinity");
}

// With 600 s per life, 1,500 s hold two whole periods: 2 lives become 4, and the instant moves on
// by 1,200 s, leaving 300 s already waited. 3,000 s would give five lives, but the count stops at
// 5 and the instant goes. An instant 36,000 s ahead is pulled in to the limit of 3,600 s, while
// one 1,000 s ahead stays. A count above 5 is not cut down.
TEST_F(LivesTest, RegenerationCountsWholePeriodsAndKeepsTheRest) {
    struct Case {
        const char* name;
        double lives;
        std::optional<double> lastSpentAgoSec; // negative: in the future
        double livesAfter;
        std::optional<double> lastSpentAgoAfterSec; // none: removed
    };
    const std::vector<Case> cases = {
        {"two periods and a half", 2, 1500, 4, 300},
        {"more than enough", 2, 3000, 5, std::nullopt},
        {"no instant stored", 2, std::nullopt, 2, 0},
        {"clock set back far", 2, -36000, 2, -3600},
        {"clock set back a little", 2, -1000, 2, -1000},
        {"full with a stale instant", 5, 100, 5, std::nullopt},
        {"above the maximum", 7, 5000, 7, std::nullopt},
    };
    // Started once: the cases share one context, so each sets both the count and the instant
    // before its frame.
    StartLogic();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLives(c.lives);
        if (c.lastSpentAgoSec)
            Game().Set<CLastSpentLivesTime>(Now().AddSeconds(-*c.lastSpentAgoSec));
        else
            Game().Remove<CLastSpentLivesTime>();
        Frame();
        EXPECT_EQ(Lives(), c.livesAfter);
        // Fatal on purpose: after a mismatch the instant below might be read when it isn't there.
        ASSERT_EQ(HasLastSpent(), c.lastSpentAgoAfterSec.has_value());
        if (c.lastSpentAgoAfterSec)
            EXPECT_EQ(LastSpent(), Now().AddSeconds(-*c.lastSpentAgoAfterSec));
    }
}

// An empty context has no lives stored, and initializing fills it to 5 without an instant.
TEST_F(LivesTest, StartingTheLogicFillsANewProfileAndCatchesUp) {
    StartLogic();
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(HasLastSpent());

    SetLives(1);
    // 1,200 s are exactly two periods, so 1 life becomes 3 and no rest remains: the instant lands
    // on now.
    Game().Set<CLastSpentLivesTime>(Now().AddSeconds(-1200));
    StartLogic(); // a return from a mission restores at once
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(LastSpent(), Now());
}

TEST_F(LivesTest, ANonPositiveRestoreTimeIsAConfigurationError) {
    // NaN needs its own case because it compares false with everything, so a plain `<= 0` check
    // would let it pass.
    for (float bad : {0.0f, -600.0f, std::numeric_limits<float>::quiet_NaN()}) {
        player->LivesRestoreTimeSec = bad;
        EXPECT_THROW(restore->Initialize(), runtime::InvalidOperationException);
    }
}

TEST_F(LivesTest, PayingStartsTheRestoreClockOnlyWhenNoneRuns) {
    StartLogic();
    finance->ProcessAsync(LivesPrice(1)).Result();
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(LastSpent(), Now());

    const DateTime first = Now();
    clock->Advance(TimeSpan::FromSeconds(100));
    // A second payment during a running restore must not move the instant, or frequent spending
    // would keep pushing the next life away.
    finance->ProcessAsync(LivesPrice(1)).Result();
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(LastSpent(), first);

    // More than owned is refused before anything is taken.
    EXPECT_THROW(finance->ProcessAsync(LivesPrice(4)).Result(), InsufficientlyException);
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(finance->GetLabelAsync(std::static_pointer_cast<IPrice>(LivesPrice(2))).Result(), "2");
}

// Payments pass on the unlimited time and not on the count: with 0 lives a price of 1 is enough,
// takes nothing and starts no restore.
TEST_F(LivesTest, UnlimitedLivesMakeEveryLivesPriceFree) {
    SetLives(0);
    finance->ProcessAsync(Unlimited(3600)).Result();
    EXPECT_EQ(Lives(), 5);
    // The grant has just filled the lives to 5; back to 0, so that the count can't be what pays.
    SetLives(0);
    auto price = LivesPrice(1);
    EXPECT_TRUE(finance->IsEnough(*price));
    finance->ProcessAsync(price).Result();
    EXPECT_EQ(Lives(), 0);
    EXPECT_FALSE(HasLastSpent());

    // They end at their instant; the timeout removes the end.
    clock->Advance(TimeSpan::FromSeconds(3600));
    // At exactly 3,600 s the time is over, and the price sees this before a frame has removed the
    // stored end: it compares the end with the clock and doesn't rely on the component being gone.
    EXPECT_FALSE(finance->IsEnough(*price));
    Frame();
    EXPECT_FALSE(Game().Has<CInfinityLivesBooster>());
}

TEST_F(LivesTest, ListenersOfALivesPriceHearResourceChanges) {
    StartLogic();
    auto price = LivesPrice(5);
    std::vector<bool> answers;
    // The listener is answered at once with the present state, true for 5 of 5. Paying one leaves
    // 4 and gives false, and the granted life gives true again.
    finance->SubscribeEnoughChanged(price, [&](bool enough) { answers.push_back(enough); });
    finance->ProcessAsync(LivesPrice(1)).Result();
    finance->ProcessAsync(LivesReward(1)).Result();
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
}

TEST_F(LivesTest, GrantingLivesStopsAtTheMaximumAndAFullGrantEndsTheRestore) {
    StartLogic();
    SetLives(2);
    Game().Set<CLastSpentLivesTime>(Now().AddSeconds(-100));
    finance->ProcessAsync(LivesReward(1)).Result();
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(LastSpent(), Now().AddSeconds(-100)); // the period already waited still counts

    SetLives(4);
    // 4 + 3 is capped at 5, and being full removes the instant.
    finance->ProcessAsync(LivesReward(3)).Result();
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(HasLastSpent());

    // A life lost afterwards takes a whole period to come back.
    clock->Advance(TimeSpan::FromSeconds(1000));
    finance->ProcessAsync(LivesPrice(1)).Result();
    Frame();
    EXPECT_EQ(Lives(), 4);
    clock->Advance(TimeSpan::FromSeconds(600));
    Frame();
    EXPECT_EQ(Lives(), 5);
    // The label shows the reward's own amount, whatever the cap would leave of it.
    EXPECT_EQ(finance->GetLabelAsync(LivesReward(3)).Result(), "3");
}

TEST_F(LivesTest, UnlimitedLivesExtendARunningEndButNotAPassedOne) {
    SetLives(1);
    Game().Set<CLastSpentLivesTime>(Now());
    const DateTime first = Now();
    finance->ProcessAsync(Unlimited(3600)).Result();
    // The end is still ahead, so the second hour is added to it: 3,600 + 3,600 = 7,200 s after the
    // first grant.
    finance->ProcessAsync(Unlimited(3600)).Result();
    EXPECT_EQ(InfinityEnd(), first.AddSeconds(7200));
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(HasLastSpent());

    // A mission kept the timeout from removing the passed end: the new time counts from now.
    clock->Advance(TimeSpan::FromSeconds(9000));
    // Adding 1,800 s to the passed end at 7,200 s would give 9,000 s, which is exactly now, and
    // the grant would be worth nothing.
    finance->ProcessAsync(Unlimited(1800)).Result();
    EXPECT_EQ(InfinityEnd(), Now().AddSeconds(1800));
    EXPECT_EQ(finance->GetLabelAsync(Unlimited(3600)).Result(), "1h");
    // 93,600 s are 26 hours; units that come to zero are left out.
    EXPECT_EQ(finance->GetLabelAsync(Unlimited(93600)).Result(), "1d 2h");
}

TEST_F(LivesTest, RegenerationGoesOnAcrossARestartAndAClockSetBack) {
    StartLogic();
    // Leaves 2 of 5 lives and stores the instant, which is what the restart has to carry over.
    finance->ProcessAsync(LivesPrice(3)).Result();
    const DateTime paid = Now();
    // What the game-wide save keeps of the lives: the count and the instants as ticks.
    auto save = [&] { return std::pair{Lives(), Game().GetTicks<CLastSpentLivesTime>()}; };
    // Has to run before `StartLogic`, which would otherwise take the empty context for a new
    // profile and fill it to 5.
    auto load = [&](std::pair<double, std::int64_t> saved) {
        SetLives(saved.first);
        Game().SetFromTicks<CLastSpentLivesTime>(saved.second);
    };

    auto saved = save();
    Restart();
    clock->Advance(TimeSpan::FromSeconds(1500));
    load(saved);
    StartLogic();
    // 1,500 s away give two lives, 2 + 2 = 4, and move the instant on by 1,200 s.
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(LastSpent(), paid.AddSeconds(1200));

    // The device clock goes back ten hours between runs.
    saved = save();
    Restart();
    // The instant was 300 s back, so after ten hours it lies 35,700 s ahead, and starting the
    // logic limits that to 3,600 s.
    clock->Set(Now().AddHours(-10));
    load(saved);
    StartLogic();
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(LastSpent(), Now().AddSeconds(3600));
    // The next life is due after 3,600 s to reach the instant plus one period of 600 s, so at
    // 4,200 s: one second earlier nothing has changed.
    clock->Advance(TimeSpan::FromSeconds(4199));
    Frame();
    EXPECT_EQ(Lives(), 4);
    clock->Advance(TimeSpan::FromSeconds(1));
    Frame();
    EXPECT_EQ(Lives(), 5);
    EXPECT_FALSE(HasLastSpent());
}

TEST_F(LivesTest, RecordsReadFromTheEnvelopeAndTheirTexts) {
    runtime::json::JsonSerializer json;
    auto price = json.Deserialize<std::shared_ptr<IPrice>>(
        R"({"t": "Models.PlayerLivesPrice", "v": {"_id": "Lives", "_amount": 2}})");
    // Proves the concrete type first, which the static cast below relies on.
    ASSERT_TRUE(std::dynamic_pointer_cast<PlayerLivesPrice>(price));
    EXPECT_EQ(std::static_pointer_cast<PlayerLivesPrice>(price)->Amount(), 2);
    // The record has no view id, so the icon checked below comes from the reward type itself.
    auto lives = json.Deserialize<std::shared_ptr<IReward>>(
        R"({"t": "Models.PlayerLivesReward", "v": {"_amount": 3}})");
    ASSERT_TRUE(std::dynamic_pointer_cast<PlayerLivesReward>(lives));
    EXPECT_EQ(lives->ViewId(), "Icon_Lives") << "a reward read from a table shows the lives icon";
    EXPECT_EQ(lives->ToString(), "PlayerLivesReward 3");
    auto unlimited = json.Deserialize<std::shared_ptr<IReward>>(
        R"({"t": "Models.PlayerInfinityLivesReward", "v": {"_viewId": "Icon_Lives_Infinity", "_timeoutSec": 1.5}})");
    ASSERT_TRUE(std::dynamic_pointer_cast<PlayerInfinityLivesReward>(unlimited));
    EXPECT_EQ(unlimited->ViewId(), "Icon_Lives_Infinity");
    EXPECT_EQ(unlimited->ToString(), "PlayerInfinityLivesReward 1.5");
    EXPECT_EQ(std::static_pointer_cast<PlayerInfinityLivesReward>(unlimited)->ToAnalyticsString(),
              "PlayerInfinityLivesReward_1.5");

    const PlayerLivesReward two(2, "Icon_Lives");
    EXPECT_EQ(two.AnalyticsId(), "PlayerLivesReward_2");
    auto sum = two.GetAddition(lives.get());
    EXPECT_EQ(sum->ToString(), "PlayerLivesReward 5");
    EXPECT_EQ(sum->ViewId(), "Icon_Lives") << "a sum carries no icon of its own";
    // Caught by hand to compare the whole message, which names the receiver's type first;
    // returning normally counts as a failure.
    try {
        two.GetAddition(unlimited.get());
        ADD_FAILURE() << "adding unlimited lives to lives";
    } catch (const runtime::InvalidOperationException& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Types: 'PlayerLivesReward' and 'PlayerInfinityLivesReward' cannot be added up! If this addition "
            "is intended, provide an explicit implementation.");
    }
}

} // namespace
} // namespace lives_test
