// Base types of the game's components: one typed value, an insertion-ordered dictionary, and a
// reference to another entity. None of them is reset by the framework: an instance taken from the pool
// keeps what it held until someone writes it (`Set` writes right after adding).
#pragma once

#include "ecs/component.hpp"
#include "ecs/entity_weak_ref.hpp"
#include "ecs/math_operator.hpp"
#include "runtime/ordered_map.hpp"

#include <charconv>
#include <string>
#include <type_traits>
#include <typeindex>

namespace ecs {

class Entity;

namespace detail {
/// The registered short name of a class ("(unregistered)" when the registry does not know it).
std::string ShortNameOf(std::type_index type);

template <typename V>
std::string ValueText(const V& value) {
    if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<V>) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else if constexpr (std::is_enum_v<V>) {
        return ValueText(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_convertible_v<const V&, std::string>) {
        return std::string(value);
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else {
        return ShortNameOf(typeid(V));
    }
}
} // namespace detail

/// A component holding one `Value`.
template <typename V>
class ValueComponent : public IComponent {
public:
    using ValueType = V;

    V Value{};

    const V& GetValue() const { return Value; }
    void SetValue(const V& value) { Value = value; }

    /// The value of a component, or the type's default for none.
    static V ValueOf(const ValueComponent* component) { return component ? component->Value : V{}; }

    /// "CServedCustomers 4".
    std::string ToString() const {
        return detail::ShortNameOf(typeid(*this)) + " " + detail::ValueText(Value);
    }
};

/// A component holding a dictionary that keeps insertion order. None of its operations raises an event:
/// the caller commits afterwards.
template <typename K, typename V>
class DictionaryComponent : public IComponent {
public:
    using Map = runtime::OrderedMap<K, V>;

    const Map& Value() const { return _value; }
    void Clear() { _value.clear(); }
    /// The stored value, or the default (0) for a missing key.
    V Get(const K& key) const {
        const V* v = _value.Find(key);
        return v ? *v : V{};
    }
    void Set(const K& key, V value) { _value.Set(key, std::move(value)); }
    bool ContainsKey(const K& key) const { return _value.Contains(key); }
    /// Adds `delta` through `MathOperator::Add` (stores it for a missing key).
    void Change(const K& key, const V& delta) {
        if (V* v = _value.Find(key))
            *v = MathOperator::Add(*v, delta);
        else
            _value.Set(key, delta);
    }

    /// The class name, a line break, then one "\t{key}={value}" line per entry.
    std::string ToString() const {
        std::string s = detail::ShortNameOf(typeid(*this)) + "\n";
        bool first = true;
        for (const auto& [k, v] : _value) {
            if (!first)
                s += "\n";
            first = false;
            s += "\t" + detail::ValueText(k) + "=" + detail::ValueText(v);
        }
        return s;
    }

private:
    Map _value;
};

/// A component referring to another entity; the reference clears when that entity is destroyed.
class EntityRefComponent : public IComponent {
public:
    using ValueType = Entity*;

    Entity* GetValue() const { return _ref.Value(); }
    void SetValue(Entity* entity) { _ref.Value(entity); }
    const EntityWeakRef& Ref() const { return _ref; }

private:
    EntityWeakRef _ref;
};

} // namespace ecs
