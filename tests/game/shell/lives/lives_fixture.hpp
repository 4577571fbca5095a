// The lives over a test registry: the game's contexts, a one-row player tuning (5 lives, one back every
// 600 s, an instant at most 3,600 s ahead), a stepped trusted clock, the finance processor with the
// three lives processors, and the two systems. `Restart` drops all of it but the clock and the
// tuning, as quitting and starting the game does.
#pragma once

#include "../../economy/economy_fixture.hpp"
#include "app/configdb/context_builder.hpp"
#include "app/configdb/db_collection.hpp"
#include "app/configdb/db_types.hpp"
#include "app/modules/module_types.hpp"
#include "app/persistence/register_persistence_types.hpp"
#include "ecs/ecs.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/text/localization.hpp"
#include "foundation/register_types.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/register_economy_types.hpp"
#include "game/economy/finance_processor_impl.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/api/register_types.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/api/shell_model_types.hpp"
#include "game/shell/game_data.hpp"
#include "game/shell/lives/lives_module.hpp"
#include "game/shell/lives/lives_processors.hpp"
#include "game/shell/lives/lives_systems.hpp"
#include "game/tutorial/tutorial_module.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/register_types.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace lives_test {

using runtime::DateTime;
using runtime::TimeSpan;

// Holds one run of the game plus the things that outlive a run. The constructor ends with `Start`
// and the destructor begins with `Stop`, so a test body finds a running set of objects and may
// call `Restart` in between.
class LivesTest : public ::testing::Test {
protected:
    LivesTest() {
        // The lives types go into the module that the economy registration returns, so this call
        // comes first.
        auto m = economy_test::RegisterEconomyTestTypes(*registry);
        game::RegisterLivesTypes(m);

        // The fixture keeps its pointer to the row, so a test can change the tuning after the
        // context is built and the restore system reads the new value.
        player = std::make_shared<game::PlayerModel>();
        player->LivesMax = 5;
        player->LivesRestoreTimeSec = 600;
        player->LivesMaxRestoreTimeSec = 3600;
        app::MemoryCtxBuilder builder({app::DbCollection::Of<game::PlayerModel>({player})});
        data = std::make_shared<game::GameData>();
        data->Context = builder.BuildAsync(nullptr).Result();
        // Unit letters for duration labels, such as "1d 2h" for 93,600 s.
        texts->AddLanguage("en", R"({"timer/d": "d", "timer/h": "h", "timer/m": "m", "timer/s": "s"})");
        Start();
    }
    ~LivesTest() override { Stop(); }

    /// The contexts, processors and systems of one run of the game.
    void Start() {
        contexts = std::make_shared<game::EcsContexts>();
        container = std::make_unique<runtime::di::Container>();
        container->Bind<game::IEcsContexts>().FromInstance(
            std::static_pointer_cast<game::IEcsContexts>(contexts));
        container->Bind<game::IGameData>().FromInstance(std::static_pointer_cast<game::IGameData>(data));
        container->Bind<engine::ITrustedClock>().FromInstance(clock);
        container->Bind<engine::Localization>().FromInstance(texts);
        game::InstallLivesBindings(*container);
        finance = std::make_shared<game::FinanceProcessor>(notices);
        finance->Resolve(*container);
        finance->Initialize();
        timeout = std::make_shared<game::InfinityLivesBoosterTimeoutSystem>(Game(), clock);
        restore = std::make_shared<game::GameLivesRestoreSystem>(Game(), data, clock);
    }
    // Takes the run down in the reverse order: systems before the context they work on, and the
    // processor shut down while the container still exists. It dereferences `finance` and
    // `container`, so it needs a `Start` before it.
    void Stop() {
        restore.reset();
        timeout.reset();
        finance->Shutdown();
        container->Dispose();
        container.reset();
        finance.reset();
        contexts.reset();
        ecs::Contexts::DestroyInstance();
    }
    /// Quits and starts again; the caller carries over what the save keeps.
    void Restart() {
        Stop();
        Start();
    }

    // Refers into the current run's contexts, so don't keep the reference across `Restart`.
    game::GameContext& Game() { return contexts->Game(); }
    DateTime Now() const { return clock->UtcNow(); }
    double Lives() { return game::CGameResourcesExtensions::Get(Game(), game::GameResourceId::Lives); }
    // Writes the count directly, past the processors: nothing is capped at 5 and no restore
    // instant is stored. Tests use this to set up 7 lives, or 0 lives without a running restore.
    void SetLives(double lives) {
        game::CGameResourcesExtensions::Set(Game(), game::GameResourceId::Lives, lives);
    }
    bool HasLastSpent() { return Game().Has<game::CLastSpentLivesTime>(); }
    DateTime LastSpent() { return Game().GetDateTime<game::CLastSpentLivesTime>(); }
    DateTime InfinityEnd() { return Game().GetDateTime<game::CInfinityLivesBooster>(); }
    /// One frame of the location's logic.
    void Frame() {
        // The timeout goes first, so an unlimited-lives end that has passed is already removed
        // when the restore runs.
        timeout->Execute();
        restore->Execute();
    }
    /// Starting the location's logic.
    void StartLogic() {
        // May be called again on the same systems, as on a return from a mission.
        timeout->Initialize();
        restore->Initialize();
    }

    // Declared before the other members, so it is constructed first and destroyed last.
    runtime::LogCapture log;
    runtime::ScopedTypeRegistry registry;
    std::shared_ptr<game::PlayerModel> player;
    std::shared_ptr<game::GameData> data;
    // Starts at a fixed UTC instant and moves when a test steps it, which makes exact comparisons
    // of instants possible.
    std::shared_ptr<engine::ManualTrustedClock> clock = std::make_shared<engine::ManualTrustedClock>(
        DateTime(2024, 3, 1, 12, 0, 0, runtime::DateTimeKind::Utc));
    std::shared_ptr<engine::Localization> texts = std::make_shared<engine::Localization>();
    std::shared_ptr<game::EcsContexts> contexts;
    std::unique_ptr<runtime::di::Container> container;
    // Left empty: the processor is built without a notice controller.
    runtime::di::WeakRef<game::IRewardNoticeController> notices;
    std::shared_ptr<game::FinanceProcessor> finance;
    std::shared_ptr<game::InfinityLivesBoosterTimeoutSystem> timeout;
    std::shared_ptr<game::GameLivesRestoreSystem> restore;
};

} // namespace lives_test
