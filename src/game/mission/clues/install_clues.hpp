// Binds the context clue controller and the clue systems into the location's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

/// Binds the context clue controller and the clue systems into the location's container.
void InstallClueBindings(runtime::di::Container& container);

} // namespace game
