/*
 * Registers the manager base class and the container derived from it, so that type names and the
 * base relation can be looked up.
 */
#include "framework/managers/register_manager_types.hpp"

#include "framework/managers/base_managers_container.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

void RegisterManagerTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Framework");
    m.Class<BaseManager>("Framework.Managers.BaseManager");
    m.Class<BaseManagersContainer>("Framework.Managers.BaseManagersContainer").Base<BaseManager>();
}

} // namespace framework
