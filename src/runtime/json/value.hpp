// An ordered JSON tree. Objects keep their members in the order they were read or added, integers are
// kept apart from floats, and an integer that does not fit 64 bits keeps its literal digits so that a
// big-integer reader can still use it. Copies are deep; destroying any tree, however deep, uses a
// bounded amount of stack.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::json {

enum class ValueKind : std::uint8_t { Null, Boolean, Integer, Float, String, Array, Object };

/// The token name used in messages: "Null", "Boolean", "Integer", "Float", "String", "StartArray",
/// "StartObject".
std::string_view TokenName(ValueKind kind);

class Value {
public:
    Value() = default; ///< null
    ~Value();
    Value(const Value&) = default;
    Value(Value&&) noexcept = default;
    Value& operator=(const Value&) = default;
    Value& operator=(Value&&) noexcept = default;

    static Value Null() { return Value(); }
    static Value Boolean(bool value);
    static Value Integer(std::int64_t value);
    /// An unsigned integer; above the signed 64-bit range it is kept as literal digits.
    static Value UnsignedInteger(std::uint64_t value);
    /// An integer given by its decimal digits (an optional "-" first); kept exactly, whatever its size.
    /// Anything but digits is an `ArgumentException`.
    static Value IntegerText(std::string digits);
    static Value Float(double value);
    /// A float that came from single precision: written with the shortest digits that read back to
    /// the same `float`.
    static Value Single(float value);
    static Value String(std::string text);
    static Value Array();
    static Value Object();

    ValueKind Kind() const { return _kind; }
    bool IsNull() const { return _kind == ValueKind::Null; }
    bool IsArray() const { return _kind == ValueKind::Array; }
    bool IsObject() const { return _kind == ValueKind::Object; }
    bool IsString() const { return _kind == ValueKind::String; }
    bool IsNumber() const { return _kind == ValueKind::Integer || _kind == ValueKind::Float; }
    /// An integer outside the signed 64-bit range (only its digits are kept).
    bool IsBigInteger() const { return _kind == ValueKind::Integer && !_text.empty(); }
    bool IsSingle() const { return _kind == ValueKind::Float && _single; }

    /// The value of a Boolean; `JsonException` for any other kind.
    bool AsBoolean() const;
    /// The value of an Integer that fits 64 signed bits; `JsonException` otherwise.
    std::int64_t AsInt64() const;
    /// An Integer as unsigned 64 bits; none when it is negative, too big or not an Integer.
    std::optional<std::uint64_t> AsUInt64() const;
    /// An Integer or Float as a double (a big integer rounds); `JsonException` for other kinds.
    double AsDouble() const;
    /// The text of a String; `JsonException` for any other kind.
    const std::string& AsString() const;
    /// The decimal digits of an Integer; `JsonException` for any other kind.
    std::string IntegerDigits() const;
    /// The scalar as the text a reader would show: a string's text, a number's digits, "true",
    /// "false"; empty for null, arrays and objects.
    std::string ScalarText() const;

    /// Elements of an array, or member values of an object.
    std::size_t Size() const { return _items.size(); }
    std::span<const Value> Items() const { return _items; }
    std::span<Value> Items() { return _items; }
    const Value& operator[](std::size_t index) const;
    /// Appends to an array; `JsonException` when this is not one.
    Value& Append(Value item);

    /// The name of the object member at `index`.
    const std::string& NameAt(std::size_t index) const;
    /// Appends a member to an object (even when the name is already there).
    Value& Add(std::string name, Value value);
    /// Replaces the first member of that name, or appends one.
    Value& Set(std::string_view name, Value value);
    /// The first member of that name; null when absent or when this is not an object.
    const Value* Find(std::string_view name) const;
    /// As `Find`, starting the search at `*hint` and wrapping around; on a hit `*hint` becomes the
    /// position after it. Members read in their written order are found in one step each.
    const Value* Find(std::string_view name, std::size_t* hint) const;
    bool Remove(std::string_view name);

    /// Same kind and contents; member order counts; an Integer never equals a Float.
    friend bool operator==(const Value& a, const Value& b);

private:
    void ReleaseDeep() noexcept;

    ValueKind _kind = ValueKind::Null;
    bool _single = false;
    bool _bool = false;
    std::int64_t _int = 0;
    double _float = 0;
    std::string _text;               ///< string text, or the digits of a big integer
    std::vector<Value> _items;       ///< array elements or member values
    std::vector<std::string> _names; ///< member names, parallel to `_items`
};

} // namespace runtime::json
