// The reward popup's place in the game's wiring: its scene classes, and its bindings in each location
// container (the screen, as a screen and as the notice queue's presenter, its mediator and the view
// found in the loaded interface scene).
#pragma once

namespace runtime {
class ModuleBuilder;
namespace di {
class Container;
}
} // namespace runtime

namespace game {

/// The popup's scene components and screen, then the card collections' classes, in order.
void RegisterRewardPopupTypes(runtime::ModuleBuilder& module);

/// Binds the popup in a location container. Without a `GetRewardsView` among the loaded scene
/// objects nothing is bound and a warning is logged (the notice queue then shows no popups).
void InstallRewardPopupBindings(runtime::di::Container& container);

} // namespace game
