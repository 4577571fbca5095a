/*
 * Calls the registration function of each framework area in one fixed sequence, all on the same
 * registry.
 */
#include "framework/register_types.hpp"

#include "framework/build_info/build_info.hpp"
#include "framework/debug/register_debug_types.hpp"
#include "framework/logging/register_logging_types.hpp"
#include "framework/managers/register_manager_types.hpp"
#include "framework/pools/register_pool_types.hpp"
#include "framework/resources/register_resource_types.hpp"
#include "framework/routines/register_routine_types.hpp"
#include "framework/store/register_store_types.hpp"
#include "framework/testing/register_testing_types.hpp"
#include "framework/views/register_view_types.hpp"

namespace framework {

void RegisterFrameworkTypes(runtime::TypeRegistry& registry) {
    RegisterLoggingTypes(registry);
    RegisterManagerTypes(registry);
    RegisterRoutineTypes(registry);
    RegisterResourceTypes(registry);
    BuildInfo::Register(registry);
    // Pools come after managers, because PoolManager is registered with BaseManager as its base.
    // Moving this call above RegisterManagerTypes would name a base that has not been described
    // yet.
    RegisterPoolTypes(registry);
    RegisterViewTypes(registry);
    RegisterTestingTypes(registry);
    RegisterStoreTypes(registry);
    RegisterDebugTypes(registry);
}

} // namespace framework
