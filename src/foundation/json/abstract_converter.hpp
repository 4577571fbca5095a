// The polymorphic envelope. A value whose class is, derives from or implements a marked base is written
// as {"t": type key, "v": its own members}; the type key is the last two dot-separated parts of the
// class's full name ("Finance.Models.Reward.ChestReward" -> "Reward.ChestReward"). A base is marked with
//
//     m.Interface<IReward>("Finance.Models.IReward")
//         .Attr<runtime::json::JsonConverterAttribute>(std::make_shared<DefaultAbstractConverter<IReward>>());
//
// Reading goes by position: the first member is the key, the second the object; their names are not
// looked at. A key that names no class reads as no value (an empty pointer). The key table of a base
// is built on first use, from one scan of its registry, and again for a new registry.
#pragma once

#include "runtime/json/converter.hpp"
#include "runtime/json/serializer.hpp"
#include "runtime/types/attribute.hpp"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace foundation {

/// The type key of a full name: its last two dot-separated parts (the whole name when it has fewer).
std::string_view TypeKeyOf(std::string_view fullName);

class IJsonAbstractTypeResolver {
public:
    virtual ~IJsonAbstractTypeResolver() = default;
    /// The class for a key read from JSON, or null.
    virtual const runtime::TypeInfo* GetType(std::string_view loadedTypeName) const = 0;
    /// The key to write for class `t`.
    virtual std::string WriteType(const runtime::TypeInfo& t) const = 0;
};

/// A former class name still accepted when reading; counts only on the class that carries it.
class JsonAbstractRenamedAttribute final : public runtime::Attribute {
public:
    explicit JsonAbstractRenamedAttribute(std::string oldClassName)
        : OldClassName(std::move(oldClassName)) {}
    bool Inherited() const override { return false; }
    std::string OldClassName;
};

/// The key table of one base: every concrete class of the registry assignable to it, in scan order.
/// A repeated key or alias is a `TypeLoadException`.
class TypeKeyTable : public IJsonAbstractTypeResolver {
public:
    explicit TypeKeyTable(const runtime::TypeInfo& base);
    /// Exact key, then the key cut to its last two parts, then the aliases the same two ways; null
    /// when nothing matches.
    const runtime::TypeInfo* GetType(std::string_view loadedTypeName) const override;
    /// A class outside the table is a `JsonException` "Cannot resolve className '<full name>' while
    /// writing JSON".
    std::string WriteType(const runtime::TypeInfo& t) const override;

private:
    std::unordered_map<std::string, const runtime::TypeInfo*> _name2Type; // lookup only
    std::unordered_map<const runtime::TypeInfo*, std::string> _type2Name; // lookup only
    std::unordered_map<std::string, const runtime::TypeInfo*> _name2TypeAlias;
};

template <typename TBase>
class DefaultTypeResolver final : public TypeKeyTable {
public:
    explicit DefaultTypeResolver(runtime::TypeRegistry& registry)
        : TypeKeyTable(registry.Get<TBase>()) {}
};

namespace detail {
runtime::json::Value WriteEnvelope(const IJsonAbstractTypeResolver& resolver, const void* value,
                                   const runtime::TypeInfo& type,
                                   const runtime::json::JsonSerializer& serializer);
void ReadEnvelope(const IJsonAbstractTypeResolver& resolver, const runtime::json::Value& json,
                  const runtime::json::JsonReadTarget& target,
                  const runtime::json::JsonSerializer& serializer);
} // namespace detail

/// Writes and reads the envelope for every type assignable to TBase. TResolver is made from the
/// registry, once per registry.
template <typename TBase, typename TResolver>
class AbstractConverter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override {
        return type.IsAssignableTo(type.Registry().Get<TBase>());
    }
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override {
        return detail::WriteEnvelope(Resolver(type.Registry()), value, type, serializer);
    }
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override {
        detail::ReadEnvelope(Resolver(target.Type().Registry()), json, target, serializer);
    }
    /// The key table for `registry`, built on first use; a failed build is tried again next time.
    const TResolver& Resolver(runtime::TypeRegistry& registry) const {
        std::lock_guard lock(_mutex);
        if (!_resolver || _generation != registry.Generation()) {
            _resolver.reset();
            _resolver = std::make_unique<TResolver>(registry);
            _generation = registry.Generation();
        }
        return *_resolver;
    }

private:
    mutable std::mutex _mutex;
    mutable std::uint64_t _generation = 0;
    mutable std::unique_ptr<TResolver> _resolver;
};

template <typename TBase>
using DefaultAbstractConverter = AbstractConverter<TBase, DefaultTypeResolver<TBase>>;

} // namespace foundation
