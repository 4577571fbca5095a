// The registered names of the location windows' views and widgets, which the interface templates use.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

void RegisterLocationWindowTypes(runtime::ModuleBuilder& module);

} // namespace game
