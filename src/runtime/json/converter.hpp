// Custom JSON forms. A converter turns one value into a `Value` tree and back. The serializer asks, in
// this order: the converter marked on the value's class (through `JsonConverterAttribute` on the class,
// a base class or an interface), the settings' converters in their order, a default form marked on the
// class to yield to the settings, then its built-in mapping.
// On writing, "the value's class" is its run-time class (a value held by pointer included); on
// reading it is the declared type.
#pragma once

#include "runtime/json/value.hpp"
#include "runtime/types/attribute.hpp"

#include <memory>

namespace runtime {
class TypeInfo;
}

namespace runtime::json {

class JsonSerializer;

/// Where a converter puts what it read: a live value of the declared type, or a pointer holder
/// (`shared_ptr`) whose object is to be made.
class JsonReadTarget {
public:
    /// `storage` is a live value of `type`.
    JsonReadTarget(const TypeInfo& type, void* storage)
        : _type(&type)
        , _storage(storage) {}
    /// `holder` is a pointer of type `holderType` whose element type is `element`.
    JsonReadTarget(const TypeInfo& element, const TypeInfo& holderType, void* holder)
        : _type(&element)
        , _holderType(&holderType)
        , _holder(holder) {}

    /// The declared type (a pointer's element type).
    const TypeInfo& Type() const { return *_type; }
    bool IsPointer() const { return _holder != nullptr; }
    /// A live value of `Type()` to fill: the storage itself, or for a pointer a new default instance
    /// that the pointer now holds (`JsonException` when `Type()` cannot be created).
    void* Storage() const;
    /// Stores `object`, an instance of `concrete` (which must be `Type()` or, for a pointer, a class
    /// assignable to it). A by-value target copies it.
    void Assign(std::shared_ptr<void> object, const TypeInfo& concrete) const;
    /// No value: an empty pointer, or the default value of `Type()`.
    void Clear() const;

private:
    const TypeInfo* _type;
    void* _storage = nullptr;
    const TypeInfo* _holderType = nullptr;
    void* _holder = nullptr;
};

class JsonConverter {
public:
    virtual ~JsonConverter() = default;
    virtual bool CanConvert(const TypeInfo& type) const = 0;
    /// `value` is an instance of `type` (its run-time class when it was held by a pointer).
    virtual Value Write(const void* value, const TypeInfo& type, const JsonSerializer& serializer) const = 0;
    virtual void Read(const Value& json, const JsonReadTarget& target,
                      const JsonSerializer& serializer) const = 0;
};

/// Marks a class, value type, enum or interface with its own converter; classes derived from it and
/// classes implementing it inherit the mark.
/// With `yieldToSettings`, the mark is the type's default form: a converter in the serializer's
/// settings that accepts the type is chosen before it.
class JsonConverterAttribute final : public Attribute {
public:
    explicit JsonConverterAttribute(std::shared_ptr<const JsonConverter> converter,
                                    bool yieldToSettings = false)
        : _converter(std::move(converter))
        , _yieldToSettings(yieldToSettings) {}
    const JsonConverter& Converter() const { return *_converter; }
    bool YieldsToSettings() const { return _yieldToSettings; }

private:
    std::shared_ptr<const JsonConverter> _converter;
    bool _yieldToSettings;
};

} // namespace runtime::json
