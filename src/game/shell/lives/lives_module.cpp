/*
 * Plugs the lives into three registries that the caller hands in: the types, the container's
 * bindings and a location's systems. The functions keep nothing themselves. The systems are built
 * from services resolved at the time of the call, so contexts, game data and clock must be bound
 * before `RegisterLivesEcsSystems` runs.
 */
#include "game/shell/lives/lives_module.hpp"

#include "app/configdb/db_marks.hpp"
#include "app/modules/ecs_systems.hpp"
#include "app/modules/module_marks.hpp"
#include "ecs/context_info.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/text/localization.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/lives/lives_processors.hpp"
#include "game/shell/lives/lives_systems.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

namespace di = runtime::di;

namespace {
template <typename T, typename M>
void Data(runtime::ClassBuilder<T>& b, std::string key, M T::* field) {
    // The `app::DataMember` mark goes on every field listed below. The word `template` is required
    // because the type that `Field` returns depends on `T`.
    b.Field(std::move(key), field).template With<app::DataMember>();
}
} // namespace

void RegisterLivesTypes(runtime::ModuleBuilder& m) {
    {
        // The class name and the field keys are plain strings, not tied to the C++ names. Renaming
        // a class or member leaves them as they are, and changing them breaks the match with data
        // that uses them.
        auto b = m.Class<PlayerLivesPrice>("Game.Configs.Models.PlayerLivesPrice");
        b.Implements<IPrice>();
        Data(b, "_id", &PlayerLivesPrice::_id);
        Data(b, "_amount", &PlayerLivesPrice::_amount);
    }
    {
        auto b = m.Class<PlayerLivesReward>("Game.Configs.Models.PlayerLivesReward");
        b.Implements<IReward>();
        Data(b, "_amount", &PlayerLivesReward::_amount);
    }
    {
        auto b = m.Class<PlayerInfinityLivesReward>("Game.Configs.Models.PlayerInfinityLivesReward");
        b.Implements<IReward>();
        Data(b, "_viewId", &PlayerInfinityLivesReward::_viewId);
        Data(b, "_timeoutSec", &PlayerInfinityLivesReward::_timeoutSec);
    }
}

void InstallLivesBindings(di::Container& c) {
    // Bound under its own class as well as the interface, so it can be found either way.
    c.Bind<PlayerLivesPriceProcessor, IPriceProcessor>().AsSingle();
    c.Bind<PlayerLivesRewardProcessor, IRewardProcessor>().AsSingle();
    c.Bind<PlayerInfinityLivesRewardProcessor, IRewardProcessor>()
        .FromMethod([](di::Container& k) {
            // Without bound translations the label shows the unit terms themselves.
            std::shared_ptr<const engine::Localization> texts = k.TryResolve<engine::Localization>();
            // The translations are the one optional service here. The processor dereferences them
            // without a check when it makes a label, so an empty object takes the place of null.
            if (!texts)
                texts = std::make_shared<const engine::Localization>();
            return std::make_shared<PlayerInfinityLivesRewardProcessor>(
                *k.Resolve<IEcsContexts>(), *k.Resolve<IGameData>(), *k.Resolve<engine::ITrustedClock>(),
                std::move(texts));
        })
        .AsSingle();
}

void RegisterLivesEcsSystems(di::Container& location, app::IEcsSystems& systems) {
    auto contexts = location.Resolve<IEcsContexts>();
    auto data = location.Resolve<IGameData>();
    auto clock = location.Resolve<engine::ITrustedClock>();
    // The list order is the run order, as the runner appends the systems one by one. Both are
    // given the game context itself and not the shared pointer, so the contexts must outlive the
    // systems.
    systems.Register(FeatureIds::LocationLogic,
                     {std::make_shared<InfinityLivesBoosterTimeoutSystem>(contexts->Game(), clock),
                      std::make_shared<GameLivesRestoreSystem>(contexts->Game(), data, clock)});
}

} // namespace game
