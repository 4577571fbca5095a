#include "main/catalogue.hpp"

#include "app/modules/module_types.hpp"
#include "app/persistence/register_persistence_types.hpp"
#include "ecs/context_info.hpp"
#include "engine/register_types.hpp"
#include "foundation/register_types.hpp"
#include "game/register_types.hpp"
#include "runtime/register_types.hpp"
#include "runtime/types/type_registry.hpp"
#include "toolkit/register_types.hpp"
#include "ui/register_types.hpp"

namespace petal {

void RegisterAllTypes(runtime::TypeRegistry& registry) {
    runtime::RegisterTypes(registry);
    foundation::RegisterTypes(registry);
    ecs::RegisterTypes(registry);
    engine::RegisterTypes(registry);
    toolkit::RegisterTypes(registry);
    ui::RegisterTypes(registry);
    auto modules = registry.Module("App.Modules");
    app::RegisterModuleTypes(modules);
    app::RegisterPersistenceTypes(registry);
    game::RegisterTypes(registry);
}

} // namespace petal
