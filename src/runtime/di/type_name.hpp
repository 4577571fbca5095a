// The name a container's messages give a type: its full name in the current type registry, or a neutral
// text when the type is not registered there.
#pragma once

#include <string>
#include <typeindex>

namespace runtime::di::detail {

std::string TypeName(std::type_index type);

} // namespace runtime::di::detail
