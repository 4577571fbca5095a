// The concrete classes of a base by their short names, for data that names a class without its
// namespace. The table is built on first use from the type scan (and again for a new registry); two
// classes of the same short name, ignoring case, make the build fail.
#pragma once

#include "foundation/types/type_of.hpp"
#include "foundation/types/types.hpp"
#include "runtime/errors.hpp"
#include "runtime/text/ascii.hpp"
#include "runtime/types/type_registry.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace game {

template <typename TBase>
class TypeCache {
public:
    /// The concrete class assignable to TBase with that short name, ignoring case; null when none.
    static const runtime::TypeInfo* FirstOrDefault(std::string_view shortTypeName) {
        const auto& table = Table();
        auto hit = table.find(Key(shortTypeName));
        return hit == table.end() ? nullptr : hit->second;
    }

    /// A new instance of that class made by its constructor without arguments, seen as TBase; null when
    /// there is no such class or it cannot be made so.
    static std::shared_ptr<TBase> Instantiate(std::string_view shortTypeName) {
        const runtime::TypeInfo* type = FirstOrDefault(shortTypeName);
        if (!type || !type->CanCreate())
            return nullptr;
        std::shared_ptr<void> object = type->Create();
        auto* base = static_cast<TBase*>(type->UpcastTo(foundation::TypeOf<TBase>::Raw(), object.get()));
        if (!base)
            throw runtime::InvalidCastException(std::string(type->FullName()) + " is no " +
                                                std::string(foundation::TypeOf<TBase>::Raw().FullName()));
        return std::shared_ptr<TBase>(std::move(object), base);
    }

private:
    using Map = std::map<std::string, const runtime::TypeInfo*>;

    static std::string Key(std::string_view name) { return runtime::Ascii::ToLower(name); }

    static const Map& Table() {
        thread_local std::uint64_t generation = 0;
        thread_local Map table;
        auto& registry = runtime::TypeRegistry::Current();
        if (generation != registry.Generation()) {
            Map built;
            const runtime::TypeInfo& base = foundation::TypeOf<TBase>::Raw();
            for (const runtime::TypeInfo* type :
                 foundation::Types::EnumerateAll([&](const runtime::TypeInfo& t) {
                     return t.IsClass() && !t.IsAbstract() && !t.IsPrimitive() && t.IsAssignableTo(base);
                 }))
                if (!built.emplace(Key(type->Name()), type).second)
                    throw runtime::ArgumentException(
                        "An item with the same key has already been added. Key: " +
                        std::string(type->Name()));
            table = std::move(built);
            generation = registry.Generation();
        }
        return table;
    }
};

} // namespace game
