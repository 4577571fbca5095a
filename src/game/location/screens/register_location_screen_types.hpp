// Registers the scene classes and screens of the location hub, the upgrade shop and the delivery popup.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

void RegisterLocationScreenTypes(runtime::ModuleBuilder& module);

} // namespace game
