// Binds the hint hand that points at the next useful tap into the location's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

/// Binds the hint hand that points at the next useful tap into the location's container.
void InstallHintHandBindings(runtime::di::Container& container);

} // namespace game
