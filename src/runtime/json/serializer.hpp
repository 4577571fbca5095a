// Maps registered types to and from JSON through the type registry.
//
// Built-in forms: classes and value types are objects of their members (base class members first,
// each class's in declaration order; static members and unreadable properties are left out), lists
// and sets are arrays, maps are objects (keys written as text), an empty `std::optional` or pointer is
// null, enums are numbers (read from a number or a member name), bools, numbers and strings are
// themselves. Unknown members of the input are skipped; members missing from it keep their value.
// Converters (see converter.hpp) take precedence.
//
// Cost: the converter choice and member list of each type are worked out once per serializer and
// registry; after that a field costs one lookup in the input object. A serializer caches, so one
// instance must not be used by two threads at once.
#pragma once

#include "runtime/json/converter.hpp"
#include "runtime/json/text.hpp"
#include "runtime/types/type_registry.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::json {

struct JsonSerializerSettings {
    Formatting formatting = Formatting::None;
    /// Leave out class members whose value is written as null.
    bool omitNullMembers = false;
    /// Consulted in order after a type's own converter.
    std::vector<std::shared_ptr<const JsonConverter>> converters;
};

class JsonSerializer {
public:
    using Settings = JsonSerializerSettings;

    /// Works with `registry`, or with `TypeRegistry::Current()` at each call when it is null.
    explicit JsonSerializer(Settings settings = {}, TypeRegistry* registry = nullptr);
    ~JsonSerializer();
    JsonSerializer(const JsonSerializer&) = delete;
    JsonSerializer& operator=(const JsonSerializer&) = delete;

    const Settings& GetSettings() const { return _settings; }
    TypeRegistry& Registry() const;

    template <typename T>
    Value Write(const T& value) const {
        return WriteValue(&value, Registry().Get<T>());
    }
    /// A new T (default-constructed, then read).
    template <typename T>
    T Read(const Value& json) const {
        T value{};
        ReadValue(json, &value, Registry().Get<T>());
        return value;
    }
    /// Reads the members of the object `json` into `instance`; other members keep their values.
    template <typename T>
    void Populate(const Value& json, T& instance) const {
        PopulateMembers(json, &instance, Registry().Get<T>());
    }
    template <typename T>
    std::string Serialize(const T& value) const {
        return json::Write(Write(value), _settings.formatting);
    }
    template <typename T>
    T Deserialize(std::string_view text) const {
        return Read<T>(Parse(text));
    }

    // ---- for converters and other type-erased callers ----

    /// `value` is a live value of `type`; every converter rule applies.
    Value WriteValue(const void* value, const TypeInfo& type) const;
    /// `storage` is a live value of `type`, overwritten by what `json` holds.
    void ReadValue(const Value& json, void* storage, const TypeInfo& type) const;
    /// Reads through the converter of `target.Type()` or the built-in form.
    void ReadInto(const Value& json, const JsonReadTarget& target) const;
    /// `object`, an instance of `type`, as the plain object of its members: no converter applies to
    /// the object as a whole; its members use theirs.
    Value WritePlain(const void* object, const TypeInfo& type) const;
    /// Reads the members of the object `json` into `instance` (of `type`) without applying a converter
    /// to the object as a whole. Not an object: `JsonException`.
    void PopulateMembers(const Value& json, void* instance, const TypeInfo& type) const;
    /// The converter that applies to `type`, or null for the built-in form.
    const JsonConverter* ConverterFor(const TypeInfo& type) const;

private:
    struct Plan;
    const Plan& PlanFor(const TypeInfo& type) const;
    void CheckGeneration(const TypeInfo& type) const;
    Value WriteBuiltIn(const void* value, const TypeInfo& type) const;
    void ReadBuiltIn(const Value& json, void* storage, const TypeInfo& type) const;
    std::string KeyText(const void* key, const TypeInfo& type) const;
    void ReadKey(const std::string& name, void* key, const TypeInfo& type) const;

    Settings _settings;
    TypeRegistry* _registry;
    mutable std::uint64_t _generation = 0;
    struct CachedConverter {
        bool known = false;
        const JsonConverter* converter = nullptr;
    };
    mutable std::vector<CachedConverter> _converters;  ///< by type index
    mutable std::vector<std::unique_ptr<Plan>> _plans; ///< by type index
};

} // namespace runtime::json
