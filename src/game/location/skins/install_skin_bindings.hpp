// The upgrade skins' place in the location's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

/// Binds `VisualSkinSystem`, the only system of "Location.Visual". It needs an `IPlayerPlanSkins`
/// over the florist's plan marks, bound by whoever binds those views.
void InstallSkinBindings(runtime::di::Container& container);

} // namespace game
