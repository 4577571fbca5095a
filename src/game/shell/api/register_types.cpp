/*
 * Fills the "Client" module of the registry with the context markers, two enumerations, the core
 * components and one data class, under "Game.Shell." names. The markers serve twice: they are
 * registered as classes, then passed to `Attr` to tie a component to its context.
 */
#include "game/shell/api/register_types.hpp"

#include "ecs/contexts.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/timer_extensions.hpp"

namespace game {

void RegisterShellTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Client");
    m.Class<GameCtx>("Game.Shell.GameCtx").Base<ecs::ContextAttribute>();
    m.Class<SystemCtx>("Game.Shell.SystemCtx").Base<ecs::ContextAttribute>();
    m.Class<MissionCtx>("Game.Shell.MissionCtx").Base<ecs::ContextAttribute>();
    m.Class<VisualCtx>("Game.Shell.VisualCtx").Base<ecs::ContextAttribute>();

    // The names are written out by hand, so a new enumerator needs its own line here; `TypeName`
    // in scene_binding.cpp holds a second list of the same names.
    m.Enum<LogicEcsObjectType>("Game.Shell.LogicEcsObjectType")
        .Value("None", LogicEcsObjectType::None)
        .Value("Station", LogicEcsObjectType::Station)
        .Value("Player", LogicEcsObjectType::Player)
        .Value("Item", LogicEcsObjectType::Item)
        .Value("Group", LogicEcsObjectType::Group)
        .Value("Visual", LogicEcsObjectType::Visual)
        .Value("Upgrade", LogicEcsObjectType::Upgrade)
        .Value("BaseGroup", LogicEcsObjectType::BaseGroup);
    // `Flags` marks the values as combinable, so one binding can name Location and Mission
    // together.
    m.Enum<ScopeBindType>("Game.Shell.ScopeBindType")
        .Flags()
        .Value("Location", ScopeBindType::Location)
        .Value("Mission", ScopeBindType::Mission);

    // Components: every context gets the shared ones; the rest name their context.
    ecs::DeclareComponent<CCleanup>(m, "Game.Shell.CCleanup").Attr<ecs::Shared>();
    ecs::DeclareComponent<CPaused>(m, "Game.Shell.CPaused").Attr<ecs::Shared>();
    ecs::DeclareComponent<CTick>(m, "Game.Shell.CTick").Attr<ecs::Shared>();
    ecs::DeclareComponent<CTimer>(m, "Game.Shell.CTimer").Attr<ecs::Shared>();
    ecs::DeclareComponent<CTimerPaused>(m, "Game.Shell.CTimerPaused").Attr<ecs::Shared>();
    ecs::DeclareComponent<CVisualERef>(m, "Game.Shell.CVisualERef").Attr<ecs::Shared>();
    // The one component here with a declared base: `CTimer` is registered above it and is shared,
    // while this derived timer belongs to the mission context alone.
    ecs::DeclareComponent<CTimeoutTimer>(m, "Game.Shell.CTimeoutTimer").Base<CTimer>().Attr<MissionCtx>();
    ecs::DeclareComponent<CGlobalTimer>(m, "Game.Shell.CGlobalTimer").Attr<GameCtx>();
    ecs::DeclareComponent<VLogicERef>(m, "Game.Shell.VLogicERef").Attr<VisualCtx>();
    ecs::DeclareComponent<VLogicRefId>(m, "Game.Shell.VLogicRefId").Attr<VisualCtx>();
    ecs::DeclareComponent<VLogicTypeId>(m, "Game.Shell.VLogicTypeId").Attr<VisualCtx>();

    // `Version` is the result of a method, so it is exposed through a getter, while the two
    // instants are bound directly as members.
    m.Class<GlobalTimerData>("Game.Shell.GlobalTimerData")
        .Property("Version", [](const GlobalTimerData& d) { return d.Version(); })
        .Field("StartUTC", &GlobalTimerData::StartUTC)
        .Field("EndUTC", &GlobalTimerData::EndUTC);
}

} // namespace game
