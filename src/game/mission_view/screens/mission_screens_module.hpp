// The mission windows' place in the location container.
//
// `InstallMissionScreenBindings` binds, for each window whose view is among the loaded scene objects,
// its view, mediator and screen, and lists the screens with the screen manager once the container is
// finished (they leave it when the container disposes them):
//   MissionScreen (MissionMainMediator, also the tutorial's `ITutorialView`; QuestsMediator),
//   MissionGoalsScreen, MissionPauseScreen, MissionWinScreen, MissionLoseScreen.
// The mediators need, from the container: IScreenManager, IEcsContexts, IGameData, IMissionData,
// app::IAssetProvider, engine::Localization, ISoundService, ILocationsService, IFinanceProcessor,
// IPurchaseTracker, IMissionBoosterController and IMissionFailController; LockScreenView,
// IContextClueController and LayoutModeDetector are used when bound (the layout otherwise follows
// the heads-up display's own size). A window without its view is left out with a warning. The windows
// add no systems to "Mission.Logic" or "Mission.Visual": they follow the contexts through group events.
#pragma once

namespace runtime {
class ModuleBuilder;
namespace di {
class Container;
}
} // namespace runtime

namespace game {

void InstallMissionScreenBindings(runtime::di::Container& container);

/// The windows' views, widgets and screens, and the screen arguments.
void RegisterMissionScreenTypes(runtime::ModuleBuilder& module);

} // namespace game
