/*
 * Fills the type registry in one pass, calling each feature's own registration function and
 * entering a few types directly, among them the game states, the loader's components and the
 * camera bounds. Entries are grouped by code module: the database types go into a module of their
 * own, the game's into "Client" and the developer tools into "CoreClient". A handle such as `m`
 * stands for one code module, and the functions that receive it add their types there. This must
 * run before `EcsContexts` is made, because the shared context registry is built from the
 * component classes entered by then.
 */
#include "game/register_types.hpp"

#include "app/assets/asset_provider.hpp"
#include "app/configdb/context_builder.hpp"
#include "app/configdb/db_types.hpp"
#include "app/persistence/player_profile_service.hpp"
#include "app/persistence/serialization_service.hpp"
#include "ecs/context_info.hpp"
#include "engine/input/input_source.hpp"
#include "engine/scene/component.hpp"
#include "game/consent/consent_module.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/economy/api/register_economy_types.hpp"
#include "game/economy/bank_screen/register_bank_screen_types.hpp"
#include "game/economy/popups/reward_popups_module.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/register_location_types.hpp"
#include "game/location/screens/register_location_screen_types.hpp"
#include "game/location/windows/register_location_window_types.hpp"
#include "game/mission/api/register_mission_types.hpp"
#include "game/mission_view/api/register_mission_view_types.hpp"
#include "game/mission_view/booster_purchase/booster_purchase_window.hpp"
#include "game/mission_view/continuation/continuation_screens.hpp"
#include "game/mission_view/screens/mission_screens_module.hpp"
#include "game/monetization/register_monetization_types.hpp"
#include "game/register_modules.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/register_types.hpp"
#include "game/shell/api/shell_model_types.hpp"
#include "game/shell/camera/camera_spec.hpp"
#include "game/shell/camera/location_camera_settings.hpp"
#include "game/shell/game_data.hpp"
#include "game/shell/lives/lives_module.hpp"
#include "game/shell/quality/quality_components.hpp"
#include "game/shell/save/save_module.hpp"
#include "game/shell/sound/sounds_module.hpp"
#include "game/shell/startup/client_config_holder.hpp"
#include "game/shell/startup/developer_tools.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/startup/loader_view.hpp"
#include "game/shell/states/game_start_time.hpp"
#include "game/shell/states/game_states.hpp"
#include "game/shell/widgets/widget_types.hpp"
#include "game/tutorial/tutorial_module.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/views/ui_view.hpp"

namespace game {

void RegisterTypes(runtime::TypeRegistry& registry) {
    // Takes the registry itself and not a module handle, so the choice of code module is left to
    // that function.
    RegisterShellTypes(registry);
    {
        // The block keeps `db` from being used by mistake for the game's own types further down.
        auto db = registry.Module("Velmora.Core.DbFramework");
        app::RegisterDbTypes(db);
    }
    // Serves every registration from here to the camera, sound, mission and monetization types
    // below; a type that belongs to another code module needs a handle of its own.
    auto m = registry.Module("Client");
    RegisterFinanceContracts(m);
    RegisterShellModelTypes(m);
    RegisterEconomyTypes(m);
    RegisterRewardPopupTypes(m);
    RegisterBankScreenTypes(m);
    RegisterLocationScreenTypes(m);
    // The `GameCtx` mark assigns the component to the game context, so it sits with the long-lived
    // state and not with a mission's.
    ecs::DeclareComponent<CGameStartTime>(m, "Game.Shell.CGameStartTime").Attr<GameCtx>();

    m.Interface<IGameState>("Game.States.IGameState");
    // Extends `IGameState`, so a state entered with this interface alone, as the two play states
    // are, still counts as a game state.
    m.Interface<IPausableGameState>("Game.States.IPausableGameState").Implements<IGameState>();
    m.Class<EntryPointGameState>("Game.States.EntryPointGameState").Implements<IGameState>();
    m.Class<InitializeGameState>("Game.States.InitializeGameState").Implements<IGameState>();
    m.Class<EnterMissionGameState>("Game.States.EnterMissionGameState").Implements<IGameState>();
    m.Class<ExitMissionGameState>("Game.States.ExitMissionGameState").Implements<IGameState>();
    m.Class<PlayMissionGameState>("Game.States.PlayMissionGameState").Implements<IPausableGameState>();
    m.Class<LoadLocationGameState>("Game.States.LoadLocationGameState").Implements<IGameState>();
    m.Class<PlayLocationGameState>("Game.States.PlayLocationGameState").Implements<IPausableGameState>();
    m.Class<UnloadLocationGameState>("Game.States.UnloadLocationGameState").Implements<IGameState>();
    // The registry name is a string independent of the C++ name: here it nests the arguments under
    // their state, although the class is `EnterMissionArgs`. Renaming a class therefore leaves its
    // registry name as it was.
    m.Class<EnterMissionArgs>("Game.States.EnterMissionGameState.Args");
    m.Class<MissionRuntimeModel>("Game.Mission.MissionRuntimeModel");

    RegisterClientConfigTypes(m);
    m.Class<LoaderView>("Game.LoaderView").Base<ui::UIView>();
    m.Class<LoaderCanvas>("Game.LoaderCanvas").Base<engine::Behaviour>();
    // Each field pairs a registry name with a member pointer, so a new member needs its own line
    // here to be entered.
    m.Class<BoundsRect>("Game.Camera.BoundsRect")
        .Field("MinX", &BoundsRect::MinX)
        .Field("MaxX", &BoundsRect::MaxX)
        .Field("MinY", &BoundsRect::MinY)
        .Field("MaxY", &BoundsRect::MaxY);
    m.Class<LocationCameraSettings>("Game.Camera.LocationCameraSettings")
        .Base<engine::Behaviour>()
        .Field("MissionBounds", &LocationCameraSettings::MissionBounds)
        .Field("LocationBounds", &LocationCameraSettings::LocationBounds);
    RegisterCameraRigTypes(m);

    RegisterQualityComponents(m);
    RegisterWidgetTypes(m);

    RegisterSoundTypes(m);
    RegisterTutorialTypes(m);
    RegisterLivesTypes(m);
    RegisterSaveTypes(m);
    RegisterConsentTypes(m);
    RegisterMissionTypes(m);
    RegisterMissionViewTypes(m);
    RegisterMissionScreenTypes(m);
    RegisterBoosterPurchaseTypes(m);
    RegisterContinuationTypes(m);
    RegisterLocationTypes(m);
    RegisterLocationWindowTypes(m);
    RegisterMonetizationTypes(m);
    // Gets the registry and not `m`, because the module classes are spread over several code
    // modules and each group opens its own.
    RegisterModules(registry);
    // The developer tools sit on top of the game, and nothing of the game refers to them.
    auto tools = registry.Module("CoreClient");
    RegisterDeveloperToolTypes(tools);
}

} // namespace game
