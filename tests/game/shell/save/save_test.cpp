#include "../shell_fixture.hpp"
#include "app/modules/module_types.hpp"
#include "app/persistence/register_persistence_types.hpp"
#include "app/persistence/serialization_service.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/scene/time.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/global_systems.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "game/shell/api/timer_system.hpp"
#include "game/shell/ecs_runner.hpp"
#include "game/shell/save/game_serialization_system.hpp"
#include "game/shell/save/global_records.hpp"
#include "game/shell/save/save_module.hpp"
#include "game/shell/states/game_start_time.hpp"
#include "game/tutorial/api/tutorial_components.hpp"

#include <functional>
#include <string>
#include <vector>

using namespace game;

namespace {

/// Records the write block and every write, with whether the block was lifted at that moment.
class RecordingSerialization final : public app::ISerializationService {
public:
    const std::string& LocationToLoad() const override { return _location; }
    void SetLocationToLoad(std::string id) override { _location = std::move(id); }
    // Follows one tag and ignores the others. Enabling the tag lifts the block, hence the
    // negation.
    void EnableTag(const app::SerializationTag& tag, app::Operation, bool enabled) override {
        if (tag == app::SerializationTag::DisableByGameplay())
            blocked = !enabled;
    }
    void AddLocation(const std::string&, bool) override {}
    void RemoveLocation(const std::string&) override {}
    std::vector<std::string> ActiveLocationIds() const override { return {}; }
    void Resolve(runtime::di::Container&) override {}
    // Stores the state of the block instead of any data, so the size of `writes` counts the writes
    // and its values tell which of them were blocked.
    void Serialize() override { writes.push_back(blocked); }
    void Deserialize() override {}
    void ResetAllProgress() override {}

    bool blocked = false;
    /// One entry per write: whether "Global.Tutorial" still blocked it.
    std::vector<bool> writes;

private:
    std::string _location;
};

class SaveTest : public shell_test::ShellTest {
protected:
    // The base fixture has already built contexts from its own component types. The types added
    // here must be declared before contexts that use them exist, so the old ones are dropped, the
    // shared instance is destroyed and new ones are built. The autosave comes last because it
    // holds on to the new game context; made earlier, it would refer to a destroyed one.
    SaveTest() {
        app::RegisterPersistenceTypes(*registry);
        auto modules = registry->Module("Tests.Modules");
        app::RegisterModuleTypes(modules);
        auto m = registry->Module("Tests.Save");
        RegisterSaveTypes(m);
        ecs::DeclareComponent<CGameStartTime>(m, "Tests.Save.CGameStartTime").Attr<GameCtx>();
        ecs::DeclareComponent<CGameResources>(m, "Tests.Save.CGameResources").Attr<GameCtx>();
        ecs::DeclareComponent<CPassedTutorialSteps>(m, "Tests.Save.CPassedTutorialSteps").Attr<GameCtx>();
        contexts.reset();
        ecs::Contexts::DestroyInstance();
        contexts = std::make_unique<EcsContexts>();
        autosave = std::make_shared<GameSerializationEcsSystem>(contexts->Game(), serialization);
    }
    /// The location's logic (countdowns, then the autosave) before its global feature, as in the game.
    void StartLocation() {
        runner.Register(FeatureIds::LocationLogic,
                        {std::make_shared<LocationTimerSystem>(contexts->Game()), autosave});
        runner.Register(FeatureIds::LocationGlobal, {std::make_shared<GlobalTickSystem>(*contexts, time)});
        runner.Start(FeatureIds::LocationGlobal);
        runner.Start(FeatureIds::LocationLogic);
        runner.IsPaused(false);
    }
    // The number of frames depends on `seconds` alone, at ten a second, whatever `delta` is:
    // Run(30.0, 0.0f) still ticks 300 frames, in which no game time passes. Adding 0.5 rounds to
    // the nearest count, so a quotient that lands just under a whole number does not lose a frame.
    void Run(double seconds, float delta = 0.1f) {
        time.deltaTime = delta;
        for (int i = 0; i < static_cast<int>(seconds / 0.1 + 0.5); ++i)
            runner.Tick();
    }

    RecordingSerialization serialization;
    engine::Time time;
    std::shared_ptr<GameSerializationEcsSystem> autosave;
    EcsRunner runner;
};

TEST_F(SaveTest, AutosaveWritesOnTheFirstFrameThenEverySevenSecondsOfScaledTimeOnlyWhileAllowed) {
    contexts->Game().SetFlag<CEcsSerialization>(true);
    StartLocation();
    // Starting the feature with the flag set is enough to lift the block; no frame has run yet.
    EXPECT_FALSE(serialization.blocked);
    Run(0.1);
    EXPECT_EQ(serialization.writes.size(), 1u) << "what came before the location is kept at once";
    // The checks close in on the 7 seconds from both sides: 6.8 seconds after the first write
    // there is no second one, and at 7.2 seconds there is.
    Run(6.8);
    EXPECT_EQ(serialization.writes.size(), 1u);
    Run(0.4);
    EXPECT_EQ(serialization.writes.size(), 2u);
    // The third write falls between 14.0 and 14.4 seconds after the first.
    Run(6.8);
    EXPECT_EQ(serialization.writes.size(), 2u);
    Run(0.4);
    EXPECT_EQ(serialization.writes.size(), 3u);

    Run(30.0, 0.0f); // time scale 0: the frame time is 0 and the countdown stands still
    EXPECT_EQ(serialization.writes.size(), 3u);

    contexts->Game().SetFlag<CEcsSerialization>(false);
    Run(20.0);
    EXPECT_EQ(serialization.writes.size(), 3u) << "no flag, no write";
    EXPECT_FALSE(serialization.blocked) << "the block comes back only at the next start of the feature";
    // Clearing the flag stopped the writes but left the block lifted. The restart reads the flag
    // anew and sets the block.
    runner.Stop(FeatureIds::LocationLogic);
    runner.Start(FeatureIds::LocationLogic);
    EXPECT_TRUE(serialization.blocked);
}

// Saving switched on while the location plays is written in the very next frame, and that write is
// not blocked any more.
TEST_F(SaveTest, APermissionGivenWhileThePlayerPlaysIsWrittenAtOnceWithTheBlockLifted) {
    StartLocation();
    EXPECT_TRUE(serialization.blocked);
    // Longer than one 7-second period, so a countdown running out without the flag is covered as
    // well.
    Run(10.0);
    EXPECT_TRUE(serialization.writes.empty());

    contexts->Game().SetFlag<CEcsSerialization>(true);
    Run(0.1);
    // One entry that is false: a single write, made after the block was lifted.
    ASSERT_EQ(serialization.writes, std::vector<bool>{false});
    Run(7.2);
    EXPECT_EQ(serialization.writes, (std::vector<bool>{false, false}));
}

// A purchase paid or a payout is written on the next frame, not at the next countdown, and the
// countdown starts again from that write.
TEST_F(SaveTest, AChangeOfTheBalancesIsWrittenOnTheNextFrame) {
    contexts->Game().SetFlag<CEcsSerialization>(true);
    StartLocation();
    Run(1.0);
    ASSERT_EQ(serialization.writes.size(), 1u);
    // The payment itself must not write. It leaves a change for the autosave to find in its next
    // frame, which is why the count is checked both before and after that frame.
    CGameResourcesExtensions::Change(contexts->Game(), GameResourceId::SoftCurrency, -80);
    EXPECT_EQ(serialization.writes.size(), 1u) << "written by the autosave's frame, not inside the payment";
    Run(0.1);
    EXPECT_EQ(serialization.writes.size(), 2u);
    // Shows the restart of the countdown: about 7.9 seconds have passed since the location
    // started, so a countdown still running from the first write would have ended by now and made
    // a third one.
    Run(6.8);
    EXPECT_EQ(serialization.writes.size(), 2u);
    Run(0.4);
    EXPECT_EQ(serialization.writes.size(), 3u);

    contexts->Game().SetFlag<CEcsSerialization>(false);
    // Without the flag a changed balance is dropped from the autosave's point of view: ten frames
    // pass and none of them writes.
    CGameResourcesExtensions::Change(contexts->Game(), GameResourceId::SoftCurrency, 40);
    Run(1.0);
    EXPECT_EQ(serialization.writes.size(), 3u) << "no flag, no write";
}

// What changes no balance but must survive a stop right after it is written on the next frame too: a
// tutorial step passed (a stop after what it asked for must not replay it), and a delivery's timer
// started, hurried along by a video and ended.
TEST_F(SaveTest, AStepPassedOrATimerChangedIsWrittenOnTheNextFrame) {
    GameContext& game = contexts->Game();
    game.SetFlag<CEcsSerialization>(true);
    StartLocation();
    Run(1.0);
    ASSERT_EQ(serialization.writes.size(), 1u);
    ecs::Entity& delivery = game.CreateEntity();
    // Far ahead of the stepped clock, so that no timer runs out by itself here.
    const runtime::DateTime now(2100, 1, 1, 0, 0, 0, runtime::DateTimeKind::Utc);
    // The entries run in order and build on each other: the timer has to be started before it can
    // be shortened, and must still be there to be removed.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"step 0003",
         [&] {
             // The step is appended to the list in place, and CommitChanges then commits the edit.
             game.Add<CPassedTutorialSteps>(true).ForeverPassed.push_back("0003");
             game.CommitChanges<CPassedTutorialSteps>();
         }},
        {"step 0004",
         [&] {
             game.Add<CPassedTutorialSteps>(true).ForeverPassed.push_back("0004");
             game.CommitChanges<CPassedTutorialSteps>();
         }},
        {"timer started", [&] { EntityEx::Set<CGlobalTimer>(delivery, now, now.AddSeconds(60)); }},
        {"timer shortened", [&] { delivery.Change<CGlobalTimer>()->End = now.AddSeconds(5); }},
        {"timer ended", [&] { delivery.Remove<CGlobalTimer>(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // Counted after the change, so a write made inside the change itself would not pass for
        // the frame's write. The five frames take half a second together, too short for the
        // 7-second countdown to add a write of its own.
        const auto before = serialization.writes.size();
        Run(0.1);
        EXPECT_EQ(serialization.writes.size(), before + 1) << what;
    }
}

TEST_F(SaveTest, TheGlobalRecordCarriesTheGameWideFactsBothWays) {
    GameContext& game = contexts->Game();
    // A clock that stands still lets the time stamps be compared exactly.
    engine::ManualTrustedClock clock(runtime::DateTime(2031, 5, 6, 7, 8, 9, runtime::DateTimeKind::Utc));
    GlobalDataSerializer serializer(*contexts, clock);
    const runtime::DateTime spent(2031, 5, 6, 6, 0, 0, runtime::DateTimeKind::Utc);

    game.Set<CGameStartTime>(std::int64_t{1234});
    game.SetFlag<CGDPRApplied>(true);
    game.SetFlag<CCatUnlocked>(true);
    game.Set<CLastSpentLivesTime>(spent);
    auto data = std::static_pointer_cast<GlobalData>(serializer.Serialize());
    EXPECT_EQ(data->GameStartTime, 1234);
    EXPECT_EQ(data->SerializationTime, clock.UtcNow().Ticks());
    // Serializing also changes the context: the time of the save is kept there as a component,
    // equal to the one in the record.
    EXPECT_EQ(game.Get<CGlobalSerializationTime>()->Value, clock.UtcNow());
    EXPECT_TRUE(data->AppliedGDPR);
    EXPECT_FALSE(data->RateUsShowed);
    EXPECT_TRUE(data->CatUnlocked);
    EXPECT_EQ(data->LastLivesSpentTime, spent.Ticks());
    // An instant that is not set is stored as 0 ticks, the same value that removes it on reading.
    EXPECT_EQ(data->InfinityLivesBooster, 0);

    // Reading: 0 ticks remove an instant, a start time of 0 leaves the known one, flags follow.
    GlobalData read;
    read.RateUsShowed = true;
    // Set beforehand so that the 0 ticks in the record have something to remove.
    game.Set<CInfinityLivesBooster>(spent);
    // A copy is handed over, so `read` can be filled further for the second reading.
    serializer.Deserialize(std::make_shared<GlobalData>(read));
    EXPECT_FALSE(game.Has<CGDPRApplied>());
    EXPECT_TRUE(game.Has<CRateUsShowed>());
    EXPECT_FALSE(game.Has<CCatUnlocked>());
    EXPECT_FALSE(game.Has<CLastSpentLivesTime>());
    EXPECT_FALSE(game.Has<CInfinityLivesBooster>());
    // Set by the Serialize call above, and removed because this record's time is 0.
    EXPECT_FALSE(game.Has<CGlobalSerializationTime>());
    EXPECT_EQ(game.Get<CGameStartTime>()->Value, 1234);

    read.GameStartTime = 99;
    read.InfinityLivesBooster = spent.Ticks();
    serializer.Deserialize(std::make_shared<GlobalData>(read));
    EXPECT_EQ(game.Get<CGameStartTime>()->Value, 99);
    EXPECT_EQ(game.Get<CInfinityLivesBooster>()->Value, spent);

    SystemDataSerializer system(game);
    SystemData allowed;
    allowed.AllowEcsSerialization = true;
    system.Deserialize(std::make_shared<SystemData>(allowed));
    EXPECT_TRUE(game.Has<CEcsSerialization>());
    EXPECT_TRUE(std::static_pointer_cast<SystemData>(system.Serialize())->AllowEcsSerialization);
    // A default record does not allow saving, so reading it takes the permission away again.
    system.Deserialize(std::make_shared<SystemData>());
    EXPECT_FALSE(game.Has<CEcsSerialization>());
}

} // namespace
