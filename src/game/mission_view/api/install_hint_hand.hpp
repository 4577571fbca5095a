// Binds the hint hand that points at the next useful tap into the location's container.
#pragma once

namespace runtime {
class ModuleBuilder;
}
namespace runtime::di {
class Container;
}

namespace game {

/// Binds `IContextClueController` (one, over the first `AssistantHandView` of the loaded scenes; a
/// warning and a controller that shows nothing when there is none). Bind it where both the clue
/// systems and the pause window resolve it.
void InstallHintHandBindings(runtime::di::Container& container);

/// The hand's scene behaviour with its name.
void RegisterHintHandTypes(runtime::ModuleBuilder& module);

} // namespace game
