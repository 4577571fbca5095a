#include "framework/register_types.hpp"

#include "framework/build_info/build_info.hpp"
#include "framework/logging/register_logging_types.hpp"

namespace framework {

void RegisterFrameworkTypes(runtime::TypeRegistry& registry) {
    RegisterLoggingTypes(registry);
    BuildInfo::Register(registry);
}

} // namespace framework
