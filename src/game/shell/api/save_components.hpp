// Game-wide saved flags and instants on the game context.
#pragma once

#include "ecs/component.hpp"
#include "ecs/value_component.hpp"

#include <cstdint>

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// The pet cat, the gift of the first store purchase.
struct CCatUnlocked final : ecs::IComponent, ecs::IUnique {};

/// When the global save segment was last written, trusted-clock UTC ticks.
struct CGlobalSerializationTime final : ecs::ValueComponent<std::int64_t>, ecs::IUnique {};

/// Registers both components ("Game.Shell.<name>").
void RegisterSaveComponents(runtime::ModuleBuilder& module);

} // namespace game
