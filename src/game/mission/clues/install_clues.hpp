// Binds the context clue controller, the clue systems and the hint hand into the location's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

/// Binds the context clue controller, the clue systems and the hint hand into the location's container.
void InstallClueBindings(runtime::di::Container& container);

} // namespace game
