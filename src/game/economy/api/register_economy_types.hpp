// The economy's registered types.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// Ids, enums, prices, rewards, the bank row, components and the saved record, in order.
void RegisterEconomyTypes(runtime::ModuleBuilder& module);

} // namespace game
