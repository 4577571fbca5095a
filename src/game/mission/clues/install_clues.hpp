// The context clues' place in the mission's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

/// Binds `ClueSystem` and `ClueDisposalSystem` (one each). They belong to "Mission.Logic", appended
/// right after `BufferDequeueSystem` in this order: `ClueSystem`, `ClueDisposalSystem`. Both need an
/// `IContextClueController` (bound with the hint hand by `InstallHintHandBindings`, one for the
/// location), the location's `IPlayLocationController`, `ClientConfig` and the mission data.
void InstallClueBindings(runtime::di::Container& container);

} // namespace game
