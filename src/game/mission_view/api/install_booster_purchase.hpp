// Binds the in-mission booster purchase window and its mediator into the location's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

/// Binds the in-mission booster purchase window and its mediator into the location's container.
void InstallBoosterPurchaseBindings(runtime::di::Container& container);

} // namespace game
