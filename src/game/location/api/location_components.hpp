// Game-context components of the location meta-game that other features read.
#pragma once

#include "ecs/component.hpp"
#include "ecs/value_component.hpp"

#include <cstdint>

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// What to do once the location is entered; `FirstLaunch` on the first entry after the game started.
enum class AutoAction : std::int32_t {
    None = 0,
    AutostartMission = 1,
    OpenUpgrades = 2,
    FirstLaunch = 3,
    ForceOpenUpgrades = 4,
};

struct CEnterLocationAction final : ecs::ValueComponent<AutoAction>, ecs::IUnique {};

/// How often the current mission has been replayed (absent counts as 0).
struct CReplayCount final : ecs::ValueComponent<std::int32_t>, ecs::IUnique {};

/// Registers `AutoAction` and both components ("Game.Locations.<name>").
void RegisterLocationComponents(runtime::ModuleBuilder& module);

} // namespace game
