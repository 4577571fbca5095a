#include "game/register_types.hpp"

#include "app/modules/module_marks.hpp"
#include "app/persistence/player_profile_service.hpp"
#include "app/persistence/serialization_module.hpp"
#include "app/persistence/serialization_service.hpp"
#include "engine/scene/component.hpp"
#include "game/location/api/stand_in_location.hpp"
#include "game/shell/startup/loader_view.hpp"
#include "game/shell/startup/save_profile_module.hpp"
#include "game/shell/states/game_states.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Game");
    m.Interface<IGameState>("Game.States.IGameState");
    m.Interface<IPausableGameState>("Game.States.IPausableGameState").Implements<IGameState>();
    m.Class<EntryPointGameState>("Game.States.EntryPointGameState").Implements<IGameState>();
    m.Class<InitializeGameState>("Game.States.InitializeGameState").Implements<IGameState>();
    m.Class<LoadLocationGameState>("Game.States.LoadLocationGameState").Implements<IGameState>();
    m.Class<PlayLocationGameState>("Game.States.PlayLocationGameState").Implements<IPausableGameState>();
    m.Class<EnterMissionGameState>("Game.States.EnterMissionGameState").Implements<IGameState>();
    m.Class<PlayMissionGameState>("Game.States.PlayMissionGameState").Implements<IPausableGameState>();
    m.Class<ExitMissionGameState>("Game.States.ExitMissionGameState").Implements<IGameState>();
    m.Class<UnloadLocationGameState>("Game.States.UnloadLocationGameState").Implements<IGameState>();
    m.Class<EnterMissionArgs>("Game.States.EnterMissionGameState.Args");
    m.Class<MissionRuntimeModel>("Game.Mission.MissionRuntimeModel");

    m.Class<LoaderView>("Game.LoaderView").Base<engine::Behaviour>();
    m.Class<LoaderCanvas>("Game.LoaderCanvas").Base<engine::Behaviour>();

    // The modules, in catalogue order.
    m.Class<SaveProfileModuleInitializer>("Game.SaveProfileModuleInitializer")
        .Implements<app::IModuleInitializer>()
        .Attr<app::StaticModule>()
        .Attr<app::ContainerFactory>(app::ContainerFactory::Of<SaveProfileModuleInitializer>());
    m.Class<StandInLocationModuleInstaller>("Game.StandInLocationModuleInstaller")
        .Implements<app::IModuleInstaller>()
        .Attr<app::DynamicModule>();
}

} // namespace game
