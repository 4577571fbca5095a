#include "fuzz_process.hpp"

#include "main/catalogue.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <cstdlib>
#include <string_view>

namespace fuzz {

runtime::TypeRegistry& Catalogue() {
    // Never destroyed: objects made from the registry may outlive static destruction order.
    static runtime::ScopedTypeRegistry* registry = [] {
        const char* log = std::getenv("FUZZ_LOG");
        runtime::Log::SetConsoleEnabled(log && std::string_view(log) == "1");
        auto* r = new runtime::ScopedTypeRegistry();
        petal::RegisterAllTypes(**r);
        return r;
    }();
    return **registry;
}

} // namespace fuzz
