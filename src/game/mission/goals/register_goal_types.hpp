// The goals' classes in the type registry, under the names the mission's module wiring uses.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

void RegisterGoalTypes(runtime::ModuleBuilder& module);

} // namespace game
