// Missions of the real game, off screen with drawing off, played and left in the ways a player can:
// the first mission replayed after giving up through the pause window, the whole game ended at a spread
// of moments of that mission's life, and a later mission hammered with seeded random taps, twice over.
// What is judged is the mission's own state (its counters, items, customers and the florist) and the
// location's books of finished missions.
#include "engine/math/vector.hpp"
#include "engine/scene/transform.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/location/api/active_mission_controller.hpp"
#include "game/location/api/location_components.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/screens/mission_lose_screen.hpp"
#include "game/mission_view/screens/mission_win_screen.hpp"
#include "game/monetization/progress_rewards/progress_reward_data.hpp"
#include "game/monetization/progress_rewards/progress_reward_model.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/states/location_scope.hpp"
#include "play_fixture.hpp"
#include "runtime/di/weak_ref.hpp"

#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace {

class MissionRobustnessTest : public play::PlayFixture {
protected:
    bool Start() { return PlayFixture::Start({.seed = 11, .drawing = false}); }

    game::MissionContext& Mission() { return App().Resolve<game::IEcsContexts>()->Mission(); }
    game::VisualContext& Visual() { return App().Resolve<game::IEcsContexts>()->Visual(); }
    game::IPlayMissionController* Controller() {
        return App().Resolve<runtime::di::WeakRef<game::IPlayMissionController>>()->Get();
    }
    bool Playing() {
        return Machine().IsActive<game::PlayMissionGameState>() && Controller() && Controller()->IsStarted();
    }

    /// From a new profile to the hub, ready for taps.
    bool InShop() {
        if (!AcceptConsent() || !FinishTutorial())
            return false;
        return Until(
            [&] {
                return Machine().IsActive<game::PlayLocationGameState>() &&
                       !App().Resolve<game::LoaderController>()->LoaderVisible();
            },
            900);
    }
    bool ToBriefing() {
        return TapWhenThere("UiRoot/LocationMain/Play") &&
               Until([&] { return Visible("UiRoot/Briefing/Window/Play"); });
    }
    /// From the hub (or the briefing) until the counters open; every finish from then on is counted.
    bool IntoMission() {
        if (!Visible("UiRoot/Briefing/Window/Play") && !ToBriefing())
            return false;
        host->Tap("UiRoot/Briefing/Window/Play");
        if (!Until([&] { return Playing(); }, 1200))
            return false;
        if (!_books.Connected()) {
            auto& books =
                *App().Resolve<game::LocationScope>()->Container().Resolve<game::IActiveMissionController>();
            _books = books.ReportMissionCompleted.Subscribe(
                [this](const game::MissionCompleteData&) { ++finishes; });
        }
        return true;
    }
    /// Gives up through the pause window and waits for the lose window.
    bool GiveUp() {
        return TapWhenThere("UiRoot/MissionHud/Main/Pause") && TapWhenThere("UiRoot/MissionPause/Stop") &&
               Until([&] { return Shown<game::MissionLoseScreen>(); }, 900);
    }

    ecs::Entity* Florist() {
        auto players = Mission().AllOf<game::CPlayer>().ToArray();
        return players.empty() ? nullptr : players[0];
    }
    /// Standing still with nothing queued.
    bool Idle() {
        ecs::Entity* florist = Florist();
        if (!florist)
            return true;
        const bool still =
            !florist->Has<game::CState>() || florist->Get<game::CState>()->Value == game::State::Idle;
        const auto empty = [&]<typename Buffer>() {
            return !florist->Has<Buffer>() || florist->Get<Buffer>()->Value->IsEmpty();
        };
        return still && !florist->Has<game::CTraversal>() &&
               empty.template operator()<game::CCommandBuffer>() &&
               empty.template operator()<game::CInteractionCommandBuffer>();
    }
    int HeldItems() {
        int held = 0;
        for (const char* hand :
             {"MissionArea/Florist/Root/Body/ArmL/Hand", "MissionArea/Florist/Root/Body/ArmR/Hand"})
            if (const auto* object = host->GetWorld().Find(hand))
                for (const auto* child : object->GetTransform().Children())
                    held += child->Owner().ActiveSelf() ? 1 : 0;
        return held;
    }
    bool AnyBusyStation() {
        for (ecs::Entity* station : Mission().AllOf<game::CGroup>().ToArray())
            if (station->Has<game::CState>() && station->Get<game::CState>()->Value == game::State::Busy)
                return true;
        return false;
    }
    bool CollectingPayment() { return !Mission().AllOf<game::CCollectingPayment>().ToArray().empty(); }

    /// The scene path of the station that makes each item, from the tables and the scene's marks.
    std::map<std::string, std::string> Makers() {
        std::map<std::string, std::string> pathOfStation;
        for (game::SceneEcsEntity* entity : game::SceneView::Collect(*host->GetWorld().Find("MissionArea")))
            if (entity->LogicType == game::LogicEcsObjectType::Station)
                pathOfStation[entity->LogicId.ToString()] = "MissionArea/" + entity->Owner().Name();
        std::map<std::string, std::string> makers;
        for (const game::StationModel* station :
             App().Resolve<game::IGameData>()->All<game::StationModel>().Items())
            if (!station->_outputId.IsEmpty() && pathOfStation.contains(station->Id().ToString()))
                makers.emplace(station->_outputId.ToString(), pathOfStation.at(station->Id().ToString()));
        return makers;
    }
    /// The items the customer at counter `n` shows in the bubble.
    std::vector<std::string> Wanted(int n) {
        std::vector<std::string> wanted;
        const std::string bubble = "MissionArea/Counter" + std::to_string(n) + "/Customer/Bubble";
        if (!Visible(bubble))
            return wanted;
        if (const auto* icons = host->GetWorld().Find(bubble + "/Icons"))
            for (const auto* icon : icons->GetTransform().Children())
                if (icon->Owner().ActiveSelf() && icon->Owner().Name().starts_with("Icon "))
                    wanted.push_back(icon->Owner().Name().substr(5));
        return wanted;
    }
    /// Fetches a single-stem order for the first counter that shows one and hands it over; the
    /// payment is left waiting (unless that ended the mission). False when no customer shows such an order
    /// within `frames`.
    bool Serve(int frames = 900) {
        const auto makers = Makers();
        int counter = 0;
        std::string item;
        if (!Until(
                [&] {
                    for (int n = 1; n <= 3 && counter == 0; ++n)
                        if (const auto wanted = Wanted(n); wanted.size() == 1 && makers.contains(wanted[0]))
                            std::tie(counter, item) = std::pair{n, wanted[0]};
                    return counter != 0;
                },
                frames))
            return false;
        host->Tap(makers.at(item));
        if (!Until([&] { return HeldItems() > 0 && Idle(); }, 600))
            return false;
        host->Tap("MissionArea/Counter" + std::to_string(counter));
        return Until(
            [&] { return Mission().Has<game::CMissionFinished>() || (CollectingPayment() && Idle()); }, 600);
    }
    /// Taps the counter whose payment waits and lets the florist take the coins (or the mission end).
    bool Collect() {
        for (ecs::Entity* counter : Mission().AllOf<game::CCollectingPayment>().ToArray()) {
            const std::string group = counter->Has<game::CGroup>()
                                          ? counter->Get<game::CGroup>()->Value->Id().ToString()
                                          : counter->Get<game::CStation>()->Value->GroupId().ToString();
            host->Tap("MissionArea/" + group);
            return Until(
                [&] { return Mission().Has<game::CMissionFinished>() || (!CollectingPayment() && Idle()); },
                600);
        }
        return false;
    }

    /// The mission's counters, -1 for one not set: customers served, passed, abandoned, perfectly
    /// served, come and visiting, goals left to complete, end and fail it, and orders made.
    std::vector<int> Counters() {
        auto& m = Mission();
        const auto value = [&]<typename T>() { return m.Has<T>() ? m.GetInt<T>() : -1; };
        return {
            value.template operator()<game::CServedCustomers>(),
            value.template operator()<game::CPassedCustomers>(),
            value.template operator()<game::CAbandonedCustomers>(),
            value.template operator()<game::CPerfectlyServedCustomers>(),
            value.template operator()<game::CTotalCustomersCount>(),
            value.template operator()<game::CCustomersVisit>(),
            value.template operator()<game::CQuestsLeftToCompleteMission>(),
            value.template operator()<game::CQuestsLeftToEndMission>(),
            value.template operator()<game::CQuestsLeftToFailMission>(),
            value.template operator()<game::COrderIndex>()
        };
    }

    /// What a mission starts with, and what a replay must start with again.
    struct Opening {
        std::vector<int> counters;
        int items = 0, held = 0, customers = 0, missionEntities = 0, visualEntities = 0, rings = 0;
        bool finished = false;
    };
    Opening Open() {
        auto& m = Mission();
        Opening o;
        o.counters = Counters();
        o.counters.push_back(m.Has<game::CMissionSoftCurrency>()
                                 ? static_cast<int>(m.Get<game::CMissionSoftCurrency>()->Value)
                                 : -1);
        o.items = static_cast<int>(m.AllOf<game::CItem>().ToArray().size());
        o.held = HeldItems();
        for (int n = 1; n <= 3; ++n)
            o.customers += Visible("MissionArea/Counter" + std::to_string(n) + "/Customer/Bubble") ? 1 : 0;
        o.missionEntities = static_cast<int>(m.Raw().GetEntities().size());
        o.visualEntities = static_cast<int>(Visual().Raw().GetEntities().size());
        if (const auto* timers = host->GetWorld().Find("MissionArea/Timers"))
            for (const auto* group : timers->GetTransform().Children())
                for (const auto* ring : group->Children())
                    o.rings += ring->Owner().ActiveSelf() ? 1 : 0;
        o.finished = m.Has<game::CMissionFinished>();
        return o;
    }

    int finishes = 0;

private:
    runtime::Connection _books;
};

TEST_F(MissionRobustnessTest, AMissionPlayedAgainAfterGivingUpStartsClean) {
    if (!Start())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(InShop()) << startup->Failure().value_or("");
    ASSERT_TRUE(IntoMission()) << startup->Failure().value_or("");
    const Opening first = Open();
    EXPECT_EQ(first.items, 0);
    EXPECT_EQ(first.held, 0);
    EXPECT_FALSE(first.finished);

    // Leave plenty behind: a payment waiting, a stem in the hands, customers at the counters.
    ASSERT_TRUE(Serve()) << "no single-stem order came";
    host->Tap("MissionArea/Roses");
    ASSERT_TRUE(Until([&] { return HeldItems() > 0 && Idle(); }, 600));
    ASSERT_TRUE(GiveUp());
    EXPECT_EQ(finishes, 1);

    ASSERT_TRUE(TapWhenThere("UiRoot/MissionLose/Retry"));
    ASSERT_TRUE(IntoMission()) << startup->Failure().value_or("");
    const Opening second = Open();
    EXPECT_EQ(second.counters, first.counters);
    EXPECT_EQ(second.items, first.items);
    EXPECT_EQ(second.held, 0) << "the stem of the first play is still in her hands";
    EXPECT_EQ(second.finished, first.finished);
    EXPECT_EQ(second.customers, first.customers);
    EXPECT_EQ(second.rings, first.rings);
    EXPECT_EQ(second.missionEntities, first.missionEntities);
    EXPECT_EQ(second.visualEntities, first.visualEntities);
    // And it plays: a customer is served from scratch.
    ASSERT_TRUE(Serve());
    ASSERT_TRUE(Collect());
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(startup->Failure());
}

// Each row plays from a new profile to one moment of the mission's life and ends the whole game there;
// the sanitizers judge the tear-down. (Giving up through the pause window is the lose window's row.)
enum class Moment { Briefing, Start, MidWalk, MidProduction, Payment, EndAnimation, LoseWindow, WinWindow };

class MissionLeavingTest : public MissionRobustnessTest, public testing::WithParamInterface<Moment> {
protected:
    /// Plays the mission to its end by serving single stems; true once it finishes.
    bool PlayToTheEnd() {
        for (int order = 0; order < 12 && !Mission().Has<game::CMissionFinished>(); ++order)
            if (!Serve(1500) || !Collect())
                break;
        return Mission().Has<game::CMissionFinished>();
    }
    bool Arrive(Moment moment) {
        switch (moment) {
        case Moment::Briefing:
            return ToBriefing();
        case Moment::Start:
            return IntoMission();
        case Moment::MidWalk:
            if (!IntoMission())
                return false;
            // The counters open a moment after the mission starts; a tap before then goes nowhere.
            for (int tries = 0; tries < 10; ++tries) {
                host->Tap("MissionArea/Tulips");
                if (Until([&] { return Florist() && Florist()->Has<game::CTraversal>(); }, 60))
                    return true;
            }
            return false;
        case Moment::MidProduction:
            if (!IntoMission())
                return false;
            host->Tap("MissionArea/Cornflowers");
            return Until([&] { return AnyBusyStation(); }, 300);
        case Moment::Payment:
            return IntoMission() && Serve();
        case Moment::EndAnimation:
            return IntoMission() && PlayToTheEnd() && !Visible("UiRoot/MissionWin");
        case Moment::LoseWindow:
            return IntoMission() && Serve() && GiveUp();
        case Moment::WinWindow:
            return IntoMission() && PlayToTheEnd() &&
                   Until([&] { return Shown<game::MissionWinScreen>(); }, 1200);
        }
        return false;
    }
};

TEST_P(MissionLeavingTest, EndingTheGameThereIsClean) {
    if (!Start())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(InShop()) << startup->Failure().value_or("");
    ASSERT_TRUE(Arrive(GetParam())) << startup->Failure().value_or("");
    EXPECT_LE(finishes, 1);
    EXPECT_FALSE(startup->Failure());
    Stop();
}

INSTANTIATE_TEST_SUITE_P(Moments, MissionLeavingTest,
                         testing::Values(Moment::Briefing, Moment::Start, Moment::MidWalk,
                                         Moment::MidProduction, Moment::Payment, Moment::EndAnimation,
                                         Moment::LoseWindow, Moment::WinWindow));

// Random taps over the stations, the counters, the heads-up display and the bare floor, first at a
// person's pace and then as fast as taps go. After every burst the florist comes to rest within a
// bound, and the mission is finished at most once. Two runs with the same seed end the same.
struct EndState {
    double coins = 0;
    std::vector<int> counters;
    int orders = 0, longestRest = 0;
    bool finished = false;
    int finishes = 0;
};

TEST_F(MissionRobustnessTest, RandomTapsNeverFreezeTheFloristOrFinishTwiceAndRepeatExactly) {
    static const std::vector<std::string> Targets{"MissionArea/Roses",
                                                  "MissionArea/Tulips",
                                                  "MissionArea/Cornflowers",
                                                  "MissionArea/Wrap",
                                                  "MissionArea/Ribbon",
                                                  "MissionArea/Tray",
                                                  "MissionArea/Bin",
                                                  "MissionArea/Pot1",
                                                  "MissionArea/Pot2",
                                                  "MissionArea/WateringCan",
                                                  "MissionArea/Counter1",
                                                  "MissionArea/Counter2",
                                                  "MissionArea/Counter3",
                                                  "UiRoot/MissionHud/Main/BoostersRight/Booster1",
                                                  "UiRoot/MissionHud/Main/BoostersTop/Booster1",
                                                  "UiRoot/MissionHud/Main/Pause"};
    const auto run = [&](std::uint32_t seed) {
        EndState end;
        Stop();
        std::filesystem::remove_all(data);
        finishes = 0;
        if (!Start())
            return end;
        EXPECT_TRUE(InShop()) << startup->Failure().value_or("");
        // A mission past the first one's lessons, with pots and the watering can in the shop; the
        // progress gifts passed over on the way are taken as had.
        std::vector<app::DbEntityId> gifts;
        for (const auto* gift : App().Resolve<game::IGameData>()->All<game::ProgressRewardModel>().Items())
            gifts.push_back(gift->_id);
        App().Resolve<game::IEcsContexts>()->Game().Set<game::CProgressRewardReceived>(gifts);
        App().Resolve<game::IEcsContexts>()->Game().Set<game::CCurrentMissionIndex>(7);
        EXPECT_TRUE(IntoMission()) << startup->Failure().value_or("");
        std::mt19937 random(seed);
        int longestRest = 0;
        for (const int pace : {30, 0}) {
            for (int burst = 0; burst < 6 && Playing(); ++burst) {
                for (int tap = 0; tap < 8; ++tap) {
                    if (Visible("UiRoot/MissionPause"))
                        host->PressKey(engine::Key::Escape); // back to the shop
                    const std::size_t pick = random() % (Targets.size() + 1);
                    if (pick == Targets.size())
                        host->TapAt(engine::Vector2{static_cast<float>(200 + random() % 880),
                                                    static_cast<float>(120 + random() % 200)});
                    else if (Visible(Targets[pick]))
                        host->Tap(Targets[pick]);
                    host->Step(pace);
                }
                int rest = 0;
                while (!Idle() && rest < 1200) {
                    host->Step(1);
                    ++rest;
                }
                longestRest = std::max(longestRest, rest);
                EXPECT_TRUE(Idle()) << "the florist never came to rest (seed " << seed << ", burst " << burst
                                    << ")";
            }
        }
        EXPECT_LE(finishes, 1);
        EXPECT_FALSE(startup->Failure());
        auto& m = Mission();
        end.coins = m.Has<game::CMissionSoftCurrency>() ? m.Get<game::CMissionSoftCurrency>()->Value : -1;
        end.counters = Counters();
        end.orders = m.Has<game::COrderIndex>() ? m.GetInt<game::COrderIndex>() : 0;
        end.longestRest = longestRest;
        end.finished = m.Has<game::CMissionFinished>();
        end.finishes = finishes;
        return end;
    };
    const EndState first = run(2024);
    if (!host)
        GTEST_SKIP() << "no off-screen GLES context";
    const EndState second = run(2024);
    EXPECT_EQ(first.coins, second.coins);
    EXPECT_EQ(first.counters, second.counters);
    EXPECT_EQ(first.longestRest, second.longestRest);
    EXPECT_EQ(first.finished, second.finished);
    EXPECT_EQ(first.finishes, second.finishes);
    EXPECT_GT(first.orders, 0) << "no customer came";
}

} // namespace
