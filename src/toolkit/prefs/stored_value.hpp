// One typed value kept under one key of the preferences store, loaded on first read, cached, and
// written back on every change that alters it.
//
//   int          integer entry
//   enum         string entry with the member's name; read ignoring case, must name a member
//   bool         integer entry 1 or 0; reads true only for 1
//   float        float entry
//   std::string  string entry
//   anything else (64-bit integers, doubles, lists, registered classes) the JSON text of the value;
//                an empty `std::optional` or `shared_ptr` is "$null"
//
// A failed save is logged and the cached value kept; a failed load is logged and then thrown as a
// `runtime::Exception` "Error loading prefs '<key>': ..." with the failure inside, and the next read
// tries again. Equal values of value types (and strings) are not written again; NaN equals NaN;
// lists and other classes are written on every assignment. Main thread only.
#pragma once

#include "engine/device/preferences.hpp"
#include "foundation/enums/enums.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/serializer.hpp"
#include "runtime/log.hpp"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace toolkit {

namespace detail {

template <typename T>
struct IsOptionalLike : std::false_type {};
template <typename U>
struct IsOptionalLike<std::optional<U>> : std::true_type {};
template <typename U>
struct IsOptionalLike<std::shared_ptr<U>> : std::true_type {};

template <typename T>
struct IsList : std::false_type {};
template <typename U, typename A>
struct IsList<std::vector<U, A>> : std::true_type {};

template <typename T>
struct IsMap : std::false_type {};
template <typename... A>
struct IsMap<std::map<A...>> : std::true_type {};
template <typename... A>
struct IsMap<std::unordered_map<A...>> : std::true_type {};

/// The member's name, or its number when it has none.
std::string EnumName(const runtime::TypeInfo& type, std::int64_t value);
std::string JsonText(const runtime::json::Value& value);
runtime::json::Value JsonParse(const std::string& text);

} // namespace detail

template <typename T>
class StoredValue {
    static_assert(!detail::IsMap<T>::value, "Unsupported type: maps cannot be stored");
    static_assert(!std::is_pointer_v<T> && !std::is_void_v<T>, "Unsupported type");

public:
    /// Reads nothing yet. The store must outlive the value.
    StoredValue(engine::IPreferences& preferences, std::string keyName, T defaultValue = T{})
        : _preferences(&preferences)
        , _keyName(std::move(keyName))
        , _defaultValue(std::move(defaultValue)) {}

    /// Loads on first read.
    const T& Value() {
        if (!_isLoaded)
            LoadValue();
        return _value;
    }

    void SetValue(T value) {
        if (_isLoaded && IsValueLike() && ValueEquals(value, _value))
            return;
        _value = std::move(value);
        _isLoaded = true;
        SaveValue();
    }

    /// Deletes the key; the next read finds the default.
    void Clear() {
        _isLoaded = false;
        _preferences->DeleteKey(_keyName);
    }

    void SaveValue() {
        if (!_isLoaded)
            return;
        try {
            Write(_value);
        } catch (const std::exception& e) {
            runtime::Log::Error("Error saving prefs '" + _keyName + "': " + e.what());
        }
    }

    void LoadValue() {
        try {
            _value = Read();
            _isLoaded = true;
        } catch (const std::exception& e) {
            runtime::Log::Error(e.what());
            throw runtime::Exception("Error loading prefs '" + _keyName + "': " + e.what(),
                                     std::current_exception());
        }
    }

    /// False for lists; otherwise equality, with NaN equal to NaN.
    static bool ValueEquals(const T& value1, const T& value2) {
        if constexpr (detail::IsList<T>::value) {
            return false;
        } else if constexpr (std::is_floating_point_v<T>) {
            return value1 == value2 || (std::isnan(value1) && std::isnan(value2));
        } else if constexpr (std::equality_comparable<T>) {
            return value1 == value2;
        } else {
            return false;
        }
    }

    bool IsLoaded() const { return _isLoaded; }

private:
    static constexpr bool IsValueLike() {
        return std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
               std::is_same_v<T, std::int64_t>;
    }

    void Write(const T& value) {
        if constexpr (std::is_same_v<T, int>) {
            _preferences->SetInt(_keyName, value);
        } else if constexpr (std::is_enum_v<T>) {
            const auto& type = runtime::TypeRegistry::Current().template Get<T>();
            _preferences->SetString(_keyName, detail::EnumName(type, static_cast<std::int64_t>(value)));
        } else if constexpr (std::is_same_v<T, bool>) {
            _preferences->SetInt(_keyName, value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, float>) {
            _preferences->SetFloat(_keyName, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            _preferences->SetString(_keyName, value);
        } else {
            if constexpr (detail::IsOptionalLike<T>::value) {
                if (!value) {
                    _preferences->SetString(_keyName, "$null");
                    return;
                }
            }
            runtime::json::JsonSerializer serializer;
            _preferences->SetString(_keyName, detail::JsonText(serializer.Write(value)));
        }
    }

    T Read() const {
        if constexpr (std::is_same_v<T, int>) {
            return _preferences->GetInt(_keyName, _defaultValue);
        } else if constexpr (std::is_enum_v<T>) {
            const auto& type = runtime::TypeRegistry::Current().template Get<T>();
            auto text = _preferences->GetString(
                _keyName, detail::EnumName(type, static_cast<std::int64_t>(_defaultValue)));
            return foundation::Enums::ToEnum<T>(text, true);
        } else if constexpr (std::is_same_v<T, bool>) {
            return _preferences->GetInt(_keyName, _defaultValue ? 1 : 0) == 1;
        } else if constexpr (std::is_same_v<T, float>) {
            return _preferences->GetFloat(_keyName, _defaultValue);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return _preferences->GetString(_keyName, _defaultValue);
        } else {
            auto text = _preferences->GetString(_keyName, "");
            if (text.empty())
                return _defaultValue;
            if (text == "$null") {
                if constexpr (detail::IsOptionalLike<T>::value)
                    return T{};
                else
                    throw runtime::InvalidOperationException("Cannot hold no value in a value type");
            }
            runtime::json::JsonSerializer serializer;
            return serializer.Read<T>(detail::JsonParse(text));
        }
    }

    engine::IPreferences* _preferences;
    std::string _keyName;
    T _defaultValue;
    T _value{};
    bool _isLoaded = false;
};

} // namespace toolkit
