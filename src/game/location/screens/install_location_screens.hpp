// Binds the location's main screen, panels, upgrade shop and delivery popup with their mediators into the
// location's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

/// Binds the location's main screen, panels, upgrade shop and delivery popup with their mediators into the
/// location's container.
void InstallLocationScreenBindings(runtime::di::Container& container);

} // namespace game
