// The game-wide facts of the game context that survive a restart through the global save records.
// A flag is a component without value: present means true. Instants are UTC times of the trusted clock.
#pragma once

#include "ecs/component.hpp"
#include "ecs/value_component.hpp"
#include "runtime/time/date_time.hpp"

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// Registers these components and the two lives instants ("Game.Shell.<name>").
void RegisterSaveComponents(runtime::ModuleBuilder& module);

/// Saving is allowed (the tutorial switches it on); the autosave runs only while it is present.
struct CEcsSerialization final : ecs::IComponent, ecs::IUnique {};

/// When the global record was last written.
struct CGlobalSerializationTime final : ecs::ValueComponent<runtime::DateTime>, ecs::IUnique {};

/// The player accepted the consent screen.
struct CGDPRApplied final : ecs::IComponent, ecs::IUnique {};

/// The rate prompt was shown.
struct CRateUsShowed final : ecs::IComponent, ecs::IUnique {};

/// At least one store purchase was made.
struct CCatUnlocked final : ecs::IComponent, ecs::IUnique {};

/// When the location's own record was last written (kept by the location's segment).
struct CLocationSerializationTime final : ecs::ValueComponent<runtime::DateTime>, ecs::IUnique {};

} // namespace game
