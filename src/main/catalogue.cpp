#include "main/catalogue.hpp"

#include "app/modules/module_types.hpp"
#include "app/persistence/register_persistence_types.hpp"
#include "ecs/context_info.hpp"
#include "engine/register_types.hpp"
#include "foundation/register_types.hpp"
#include "foundation/types/assembly_utils.hpp"
#include "foundation/types/types.hpp"
#include "game/register_types.hpp"
#include "runtime/register_types.hpp"
#include "runtime/types/type_registry.hpp"
#include "toolkit/register_types.hpp"
#include "ui/register_types.hpp"

namespace petal {

namespace {

/// The program's code modules in the order the type scan walks them; each comes after every module its
/// types refer to. "System" (the primitives) is always first, and the engine, like any platform
/// library, sits among the game's own modules where its users need it. Some modules hold no types yet:
/// they keep their place so that the order is the same whatever is added to them.
void DeclareModules(runtime::TypeRegistry& registry) {
    using foundation::OwnAssemblyAttribute;
    registry.Module(std::string(foundation::FoundationModuleName));
    registry.Module("Velmora.Tavrin");
    registry.Module("Engine");
    registry.Module("Velmora.BuildSystem");
    registry.Module("Velmora.Core.GameModules");
    registry.Module("Velmora.Core.Assets");
    registry.Module("Velmora.Core.Serialization").Attr<OwnAssemblyAttribute>();
    registry.Module("Velmora.Json.Migration").Attr<OwnAssemblyAttribute>();
    registry.Module("Velmora.Morvek");
    registry.Module("Velmora.Core.DbFramework");
    registry.Module("Velmora.Core.NativeNotifications");
    registry.Module("Velmora.Core.NativeRateUs");
    registry.Module("Velmora.Core.Serialization.Json");
    registry.Module("Velmora.Core.UI");
    registry.Module("Velmora.SheetDataImport");
    registry.Module("States");
    registry.Module("Client").Attr<OwnAssemblyAttribute>();
    registry.Module("CoreClient");
}

} // namespace

void RegisterAllTypes(runtime::TypeRegistry& registry) {
    DeclareModules(registry);
    runtime::RegisterTypes(registry);
    foundation::RegisterTypes(registry);
    ecs::RegisterTypes(registry);
    engine::RegisterTypes(registry);
    toolkit::RegisterTypes(registry);
    ui::RegisterTypes(registry);
    auto modules = registry.Module("Velmora.Core.GameModules");
    app::RegisterModuleTypes(modules);
    app::RegisterPersistenceTypes(registry);
    game::RegisterTypes(registry);
}

} // namespace petal
