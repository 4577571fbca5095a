// The two lifetimes a module can belong to.
#pragma once

#include <string_view>

namespace app {

enum class ModuleScope : int {
    Static = 0,  ///< the whole run, the root container
    Dynamic = 1, ///< one loaded location, its child container
};

/// "Static" or "Dynamic".
std::string_view ToString(ModuleScope scope);

} // namespace app
