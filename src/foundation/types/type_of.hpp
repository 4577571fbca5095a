// Facts of a type looked up once per registry: `TypeOf<T>::Raw()` costs a generation check after the
// first call. Each thread keeps its own cache; a new registry (tests make many) is noticed by its
// generation number.
#pragma once

#include "runtime/types/type_registry.hpp"

#include <string_view>

namespace foundation {

template <typename T>
class TypeOf {
public:
    /// The registered type of T in the current registry (`TypeLoadException` when unregistered).
    static const runtime::TypeInfo& Raw() {
        thread_local std::uint64_t generation = 0;
        thread_local const runtime::TypeInfo* cached = nullptr;
        auto& registry = runtime::TypeRegistry::Current();
        if (!cached || generation != registry.Generation()) {
            cached = &registry.Get<T>();
            generation = registry.Generation();
        }
        return *cached;
    }
    /// The short name, without namespace.
    static std::string_view Name() { return Raw().Name(); }
    static runtime::TypeCode TypeCode() { return Raw().Code(); }
    /// The module that defines T; null for containers and pointers.
    static const runtime::ModuleInfo* Assembly() { return Raw().Module(); }
    static bool IsValueType() { return Raw().IsValueType(); }
};

} // namespace foundation
