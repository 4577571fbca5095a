// Binds the location's settings, change-location, briefing, boosters-info and buy-hearts windows with their
// mediators into the location's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

/// Binds the location's settings, change-location, briefing, boosters-info and buy-hearts windows with their
/// mediators into the location's container.
void InstallLocationWindowBindings(runtime::di::Container& container);

} // namespace game
