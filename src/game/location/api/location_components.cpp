#include "game/location/api/location_components.hpp"

#include "ecs/context_info.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterLocationComponents(runtime::ModuleBuilder& m) {
    m.Enum<AutoAction>("Game.Locations.AutoAction")
        .Value("None", AutoAction::None)
        .Value("AutostartMission", AutoAction::AutostartMission)
        .Value("OpenUpgrades", AutoAction::OpenUpgrades)
        .Value("FirstLaunch", AutoAction::FirstLaunch)
        .Value("ForceOpenUpgrades", AutoAction::ForceOpenUpgrades);
    ecs::DeclareComponent<CEnterLocationAction>(m, "Game.Locations.CEnterLocationAction").Attr<GameCtx>();
    ecs::DeclareComponent<CReplayCount>(m, "Game.Locations.CReplayCount").Attr<GameCtx>();
}

} // namespace game
