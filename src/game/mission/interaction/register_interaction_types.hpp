// The interaction's place in the location's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

/// Binds the interaction, item request and item transfer processors (each under its own class and as
/// `ICommandProcessor`). They need `MissionContext`, the action processor table, `IStationGroupController`,
/// `IActionController`, `ICommandDispatcher`, `ClientConfig` and the signal bus from elsewhere.
void InstallInteractionBindings(runtime::di::Container& container);

} // namespace game
