/*
 * Declares the location's enum and components to the module builder under fixed text names, and
 * marks each component with GameCtx. Components with members of their own list them through Field,
 * while flags and single-value components are declared by type and name alone.
 */
#include "game/location/api/location_components.hpp"

#include "ecs/context_info.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterLocationComponents(runtime::ModuleBuilder& m) {
    // Names are paired with enumerators by hand, so a new AutoAction needs its own line here.
    m.Enum<AutoAction>("Game.Locations.AutoAction")
        .Value("None", AutoAction::None)
        .Value("AutostartMission", AutoAction::AutostartMission)
        .Value("OpenUpgrades", AutoAction::OpenUpgrades)
        .Value("FirstLaunch", AutoAction::FirstLaunch)
        .Value("ForceOpenUpgrades", AutoAction::ForceOpenUpgrades);
    ecs::DeclareComponent<CLocation>(m, "Game.Locations.CLocation").Attr<GameCtx>();
    // A flag has no field to declare, because its presence on the entity is the whole value.
    ecs::DeclareComponent<CUnlocked>(m, "Game.Locations.CUnlocked").Attr<GameCtx>();
    ecs::DeclareComponent<CPassiveIncomeEnabled>(m, "Game.Locations.CPassiveIncomeEnabled").Attr<GameCtx>();
    ecs::DeclareComponent<CLastPassiveIncomeTime>(m, "Game.Locations.CLastPassiveIncomeTime").Attr<GameCtx>();
    ecs::DeclareComponent<CCurrentMissionIndex>(m, "Game.Locations.CCurrentMissionIndex").Attr<GameCtx>();
    ecs::DeclareComponent<CReplayCount>(m, "Game.Locations.CReplayCount").Attr<GameCtx>();
    ecs::DeclareComponent<CEnterLocationAction>(m, "Game.Locations.CEnterLocationAction").Attr<GameCtx>();
    // A member added to the struct is not picked up by itself; it needs a Field line too.
    ecs::DeclareComponent<CActiveMissionInfo>(m, "Game.Locations.CActiveMissionInfo")
        .Attr<GameCtx>()
        .Field("MissionId", &CActiveMissionInfo::MissionId)
        .Field("StartTime", &CActiveMissionInfo::StartTime)
        .Field("HasInfinityLives", &CActiveMissionInfo::HasInfinityLives)
        .Field("MissionIndex", &CActiveMissionInfo::MissionIndex);
    // Carries no mission id or index, so a full mission report also needs CActiveMissionInfo.
    ecs::DeclareComponent<CActiveMissionAnalytics>(m, "Game.Locations.CActiveMissionAnalytics")
        .Attr<GameCtx>()
        .Field("LocationId", &CActiveMissionAnalytics::LocationId)
        .Field("IsInfinityLevel", &CActiveMissionAnalytics::IsInfinityLevel);
    ecs::DeclareComponent<CUpgrade>(m, "Game.Locations.CUpgrade").Attr<GameCtx>();
    ecs::DeclareComponent<CUpgradeLvl>(m, "Game.Locations.CUpgradeLvl").Attr<GameCtx>();
    ecs::DeclareComponent<CUpgradeLocked>(m, "Game.Locations.CUpgradeLocked").Attr<GameCtx>();
    // Holds a level number, not a time; the countdown belongs to the CGlobalTimer beside it.
    ecs::DeclareComponent<CDelivery>(m, "Game.Locations.CDelivery").Attr<GameCtx>();
}

} // namespace game
