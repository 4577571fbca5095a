/*
 * Turns a scope into text; any value but Static gives "Dynamic".
 */
#include "app/modules/module_scope.hpp"

namespace app {

std::string_view ToString(ModuleScope scope) {
    return scope == ModuleScope::Static ? "Static" : "Dynamic";
}

} // namespace app
