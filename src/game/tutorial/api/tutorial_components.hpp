// The tutorial's flags on the game context.
#pragma once

#include "ecs/component.hpp"

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// Present while a tutorial step runs; its removal means the step ended.
struct CTutorialActive final : ecs::IComponent, ecs::IUnique {};

/// Registers the flag ("Game.Tutorial.CTutorialActive").
void RegisterTutorialComponents(runtime::ModuleBuilder& module);

} // namespace game
