// Names of run-time types for messages, taken from the type registry (see TypeExtentions). A class that is
// not registered (or a process without a registry) gives "<unregistered type>", never a compiler-made name.
#pragma once

#include <string>
#include <typeinfo>

namespace framework {

/// The registered full name ("Framework.Routines.RoutineManager").
std::string FullTypeName(const std::type_info& type);
/// The registered name without its namespace ("RoutineManager").
std::string ShortTypeName(const std::type_info& type);

} // namespace framework
