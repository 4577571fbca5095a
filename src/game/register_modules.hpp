// The module classes of the whole program, in the one order in which the module service finds them.
//
// That order matters: within each scope, each kind of module (installers, entity registrators,
// initializers) runs in it, except where a module is marked to follow another; and the registrators'
// order is the order in which the location's features and their systems first run. The modules are
// listed code module by code module (each group opens its own: the scan walks the code modules in the
// catalogue's order), and within one in the order its classes are declared.
//
// A new module is one line in `RegisterModules`, among the lines of its own code module (a new code
// module gets its own group), with its scope and, only when it must follow a module listed after it,
// an `ExecuteAfter` mark; then its line goes into the lists of
// tests/game/shell/startup/module_catalogue_test.cpp.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace game {

void RegisterModules(runtime::TypeRegistry& registry);

} // namespace game
