// A player's first days by taps only, from an empty data folder: consent, a win, an upgrade bought and
// hurried along by a video, seen in the shop and in the next mission, a loss that costs a heart, a
// delivery left on its way, the language switched in the settings; then the game stops and starts
// again and everything is as it was.
#include "game/economy/api/bank_screen.hpp"
#include "game/shell/api/game_data.hpp"
#include "journey_fixture.hpp"
#include "play/player/test_player.hpp"

namespace {

class JourneyLifeTest : public play::JourneyFixture {
protected:
    bool OpenShop() {
        return TapWhenThere(std::string(Hub) + "/Upgrade") &&
               Until([&] { return Shown<game::UpgradeScreen>(); }) && host->Step(30) > 0;
    }
    bool CloseShop() {
        return TapWhenThere(std::string(Shop) + "/Window/Close") &&
               Until([&] { return Gone(Shop) && Shown<game::LocationScreen>(); });
    }
    /// Back at the bare hub after a mission: the gifts it brought are collected and the upgrade shop
    /// that a win opens by itself is closed.
    bool BackAtHub() {
        if (!Reach<game::PlayLocationGameState>(900))
            return false;
        for (int round = 0; round < 6; ++round) {
            if (!Until(
                    [&] {
                        return (Shown<game::LocationScreen>() || Shown<game::UpgradeScreen>() ||
                                Visible("UiRoot/GetRewards/Collect")) &&
                               !LoaderVisible();
                    },
                    900))
                return false;
            host->Step(30);
            if (Visible("UiRoot/GetRewards/Collect")) {
                if (!TapWhenThere("UiRoot/GetRewards/Collect") ||
                    !Until([&] { return Gone("UiRoot/GetRewards"); }))
                    return false;
            } else if (Shown<game::UpgradeScreen>()) {
                if (!CloseShop())
                    return false;
            } else if (Shown<game::LocationScreen>()) {
                return AtHub();
            }
        }
        return false;
    }
    /// Buys the next levels of `upgradeId` in the open shop up to `level`, a delivery started counting as
    /// bought; false when the level does not come.
    bool Buy(const std::string& upgradeId, int level) {
        if (!TapShopRow(upgradeId))
            return false;
        host->Step(10);
        const auto reached = [&]() -> bool {
            const auto p = Snapshot();
            const auto delivering = p.deliveries.find(upgradeId);
            return (delivering != p.deliveries.end() ? delivering->second : p.levels.at(upgradeId)) >= level;
        };
        for (int tries = 0; tries < level + 1 && !reached(); ++tries) {
            if (!TapWhenThere(std::string(Shop) + "/Window/Detail/Currency"))
                return false;
            Until(reached, 60);
            host->Step(10);
        }
        return reached();
    }
    /// Taps the buy button of the bank's first pack (coins for gems).
    bool TapFirstPack() {
        auto* items = host->GetWorld().Find("UiRoot/Bank/Window/Scroll/Viewport/Content/SectionPack/Items");
        if (!items)
            return false;
        for (auto* child : items->GetTransform().Children())
            if (child->Owner().ActiveInHierarchy())
                for (auto* part : child->Children())
                    if (part->Owner().Name() == "Buy" && part->Owner().ActiveInHierarchy()) {
                        host->Tap(part->Owner());
                        return true;
                    }
        return false;
    }
};

TEST_F(JourneyLifeTest, DISABLED_APlayersFirstDaysByTapsAreAllThereAfterARestart) {
    if (!Start())
        GTEST_SKIP() << "no off-screen GLES context";
    play::TestPlayer player(*host, *App().Resolve<game::IGameData>());
    ASSERT_TRUE(ConsentAndHub()) << Why();
    const play::Profile fresh = Snapshot();

    // A win pays and moves on to the next mission.
    ASSERT_TRUE(player.PlayFromHub()) << Why();
    host->Step(60);
    const std::string noBalloons = Look("MissionArea/Balloons");
    const play::MissionRecord first = player.PlayMission();
    ASSERT_TRUE(first.won) << "in " << first.seconds << " s";
    ASSERT_TRUE(BackAtHub()) << Why() << " on " << Stack();
    const play::Profile won = Snapshot();
    EXPECT_GT(won.soft, fresh.soft);
    EXPECT_EQ(won.missionIndex, fresh.missionIndex + 1);

    // The balloon cart, bought once two wins have paid for it: the mission after has it.
    ASSERT_TRUE(player.PlayFromHub()) << Why();
    const play::MissionRecord again = player.PlayMission();
    ASSERT_TRUE(again.won) << "in " << again.seconds << " s";
    ASSERT_TRUE(BackAtHub()) << Why() << " on " << Stack();
    const play::Profile paid = Snapshot();
    ASSERT_GE(paid.soft, 50) << paid;
    ASSERT_TRUE(OpenShop()) << Why();
    ASSERT_TRUE(Buy("balloons_time", 1)) << Snapshot();
    EXPECT_EQ(Snapshot().soft, paid.soft - 50);
    host->Step(30);
    Shot("life_shop_bought");
    ASSERT_TRUE(CloseShop());
    ASSERT_TRUE(player.PlayFromHub()) << Why();
    host->Step(60);
    EXPECT_NE(Look("MissionArea/Balloons"), noBalloons);
    Shot("life_balloons");
    const play::MissionRecord second = player.PlayMission();
    ASSERT_TRUE(second.won) << "in " << second.seconds << " s";
    ASSERT_TRUE(BackAtHub()) << Why() << " on " << Stack();
    const play::Profile twice = Snapshot();

    // A mission lost by doing nothing costs a heart.
    ASSERT_TRUE(player.PlayFromHub()) << Why();
    const play::MissionRecord lost = player.PlayMission({.idle = true});
    ASSERT_TRUE(lost.ended && !lost.won);
    ASSERT_TRUE(BackAtHub()) << Why() << " on " << Stack();
    EXPECT_EQ(Snapshot().lives, twice.lives - 1);
    EXPECT_EQ(Snapshot().missionIndex, twice.missionIndex);

    // Coins for gems at the bank, then a delivery hurried along by a free video, and one left on its way.
    ASSERT_TRUE(TapWhenThere(std::string(Panel) + "/Soft/Add"));
    ASSERT_TRUE(Until([&] { return Shown<game::BankScreen>(); })) << Why();
    host->Step(30);
    ASSERT_TRUE(TapFirstPack());
    ASSERT_TRUE(TapWhenThere("UiRoot/GetRewards/Collect", 600)) << Snapshot();
    ASSERT_TRUE(Until([&] { return Gone("UiRoot/GetRewards"); }));
    ASSERT_TRUE(TapWhenThere("UiRoot/Bank/Window/Close"));
    ASSERT_TRUE(Until([&] { return Gone("UiRoot/Bank"); }));
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(Buy("buckets_price", 2)) << Snapshot();
    host->Step(70); // the shop prices the speed-up once a second
    Shot("life_speed_up");
    ASSERT_TRUE(TapWhenThere(std::string(Shop) + "/Window/Detail/Video"));
    ASSERT_TRUE(CloseDeliveredPopup()) << Snapshot();
    EXPECT_EQ(Snapshot().levels["buckets_price"], 2);
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(Buy("wrap_time", 2)) << Snapshot();
    ASSERT_TRUE(CloseShop());

    // Russian, from the settings.
    ASSERT_TRUE(TapWhenThere(std::string(Panel) + "/Settings"));
    ASSERT_TRUE(TapWhenThere("UiRoot/Settings/Window/Language/Button"));
    host->Step(10);
    ASSERT_TRUE(TapWhenThere("UiRoot/Settings/Window/Close"));
    ASSERT_TRUE(Until([&] { return Gone("UiRoot/Settings"); }));
    const play::Profile before = Snapshot();
    EXPECT_EQ(before.language, "Russian");
    ASSERT_TRUE(before.deliveries.contains("wrap_time")) << before;

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(AtHub()) << Why();
    const play::Profile after = Snapshot();
    EXPECT_EQ(after, before);
    ASSERT_TRUE(after.remain.contains("wrap_time")) << after;
    EXPECT_LE(after.remain.at("wrap_time"), before.remain.at("wrap_time"));
    EXPECT_GT(after.remain.at("wrap_time"), before.remain.at("wrap_time") - 20);
    Shot("life_after_restart");
    EXPECT_FALSE(startup->Failure());
}

} // namespace
