/*
 * Builds, reads, edits, compares and destroys the nodes of the JSON tree. The factories set the
 * kind and the one field that holds its payload, and the accessors check the kind before touching
 * that field. An Integer lives in `_int` when it fits 64 signed bits and otherwise as digits in
 * `_text`; a non-empty `_text` is the sign of a big integer that the readers and the comparison
 * rely on. Objects keep `_names` and `_items` in step, index by index, so an edit to one must be
 * matched in the other.
 */
#include "runtime/json/value.hpp"

#include "runtime/errors.hpp"

#include <charconv>
#include <string>

namespace runtime::json {

namespace {

[[noreturn]] void WrongKind(std::string_view wanted, ValueKind found) {
    throw JsonException("Expected " + std::string(wanted) + " but found " + std::string(TokenName(found)));
}

// Accepts one leading "-" and then at least one digit, so "-", "+5" and "1.0" all fail.
bool IsDigitText(std::string_view text) {
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

std::string_view TokenName(ValueKind kind) {
    switch (kind) {
    case ValueKind::Null:
        return "Null";
    case ValueKind::Boolean:
        return "Boolean";
    case ValueKind::Integer:
        return "Integer";
    case ValueKind::Float:
        return "Float";
    case ValueKind::String:
        return "String";
    case ValueKind::Array:
        return "StartArray";
    case ValueKind::Object:
        return "StartObject";
    }
    return "None";
}

Value::~Value() {
    if (!_items.empty())
        ReleaseDeep();
}

// Flattens the tree into a work list on the heap. For [[[1]]] the list holds the middle array,
// then the innermost one, and each node dies with no children left to visit.
void Value::ReleaseDeep() noexcept {
    bool deep = false;
    for (const auto& child : _items)
        if (!child._items.empty()) {
            deep = true;
            break;
        }
    // When no child has children, the ordinary vector destructor goes just one level down, so a
    // long flat array needs no work list.
    if (!deep)
        return;
    // Take every grandchild out before its parent dies, so no destructor ever recurses.
    std::vector<Value> pending = std::move(_items);
    _items.clear();
    while (!pending.empty()) {
        Value last = std::move(pending.back());
        pending.pop_back();
        for (auto& child : last._items)
            if (!child._items.empty())
                pending.push_back(std::move(child));
        last._items.clear();
    }
}

Value Value::Boolean(bool value) {
    Value v;
    v._kind = ValueKind::Boolean;
    v._bool = value;
    return v;
}

Value Value::Integer(std::int64_t value) {
    Value v;
    v._kind = ValueKind::Integer;
    v._int = value;
    return v;
}

// 9223372036854775807 is stored in `_int`; 9223372036854775808 is the first value kept as digits.
Value Value::UnsignedInteger(std::uint64_t value) {
    if (value <= static_cast<std::uint64_t>(INT64_MAX))
        return Integer(static_cast<std::int64_t>(value));
    Value v;
    v._kind = ValueKind::Integer;
    v._text = std::to_string(value);
    return v;
}

Value Value::IntegerText(std::string digits) {
    if (!IsDigitText(digits))
        throw ArgumentException("Not an integer: '" + digits + "'", "digits");
    // With the text known to be all digits, parsing can fail only on range. What fits is
    // normalised, so "007" becomes 7 and equals `Integer(7)`.
    std::int64_t n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec == std::errc() && end == digits.data() + digits.size())
        return Integer(n);
    Value v;
    v._kind = ValueKind::Integer;
    v._text = std::move(digits);
    return v;
}

Value Value::Float(double value) {
    Value v;
    v._kind = ValueKind::Float;
    v._float = value;
    return v;
}

Value Value::Single(float value) {
    Value v = Float(value);
    v._single = true;
    return v;
}

Value Value::String(std::string text) {
    Value v;
    v._kind = ValueKind::String;
    v._text = std::move(text);
    return v;
}

Value Value::Array() {
    Value v;
    v._kind = ValueKind::Array;
    return v;
}

Value Value::Object() {
    Value v;
    v._kind = ValueKind::Object;
    return v;
}

bool Value::AsBoolean() const {
    if (_kind != ValueKind::Boolean)
        WrongKind("Boolean", _kind);
    return _bool;
}

std::int64_t Value::AsInt64() const {
    if (_kind != ValueKind::Integer)
        WrongKind("Integer", _kind);
    if (!_text.empty())
        throw JsonException("Integer " + _text + " does not fit 64 bits");
    return _int;
}

std::optional<std::uint64_t> Value::AsUInt64() const {
    if (_kind != ValueKind::Integer)
        return std::nullopt;
    if (_text.empty())
        return _int < 0 ? std::nullopt : std::optional<std::uint64_t>(static_cast<std::uint64_t>(_int));
    // Digits between the signed and unsigned limits parse here, up to 18446744073709551615. One
    // more overflows, and a big negative stops at its "-"; both give none.
    std::uint64_t n = 0;
    auto [end, ec] = std::from_chars(_text.data(), _text.data() + _text.size(), n);
    if (ec != std::errc() || end != _text.data() + _text.size())
        return std::nullopt;
    return n;
}

double Value::AsDouble() const {
    if (_kind == ValueKind::Float)
        return _float;
    if (_kind != ValueKind::Integer)
        WrongKind("Float", _kind);
    // Even an integer that fits `_int` may round here: 9007199254740993 becomes 9007199254740992.
    if (_text.empty())
        return static_cast<double>(_int);
    double d = 0;
    std::from_chars(_text.data(), _text.data() + _text.size(), d);
    return d;
}

const std::string& Value::AsString() const {
    if (_kind != ValueKind::String)
        WrongKind("String", _kind);
    return _text;
}

std::string Value::IntegerDigits() const {
    if (_kind != ValueKind::Integer)
        WrongKind("Integer", _kind);
    return _text.empty() ? std::to_string(_int) : _text;
}

std::string Value::ScalarText() const {
    switch (_kind) {
    case ValueKind::Boolean:
        return _bool ? "true" : "false";
    case ValueKind::Integer:
        return IntegerDigits();
    // Unlike the JSON writer, this adds no ".0": 3.0 is shown as "3".
    case ValueKind::Float: {
        char buffer[32];
        auto r = _single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(_float))
                         : std::to_chars(buffer, buffer + sizeof buffer, _float);
        return std::string(buffer, r.ptr);
    }
    case ValueKind::String:
        return _text;
    default:
        return {};
    }
}

const Value& Value::operator[](std::size_t index) const {
    if (index >= _items.size())
        throw IndexOutOfRangeException();
    return _items[index];
}

// The returned reference points into `_items`, so a later append that reallocates the vector
// invalidates it.
Value& Value::Append(Value item) {
    if (_kind != ValueKind::Array)
        WrongKind("StartArray", _kind);
    return _items.emplace_back(std::move(item));
}

const std::string& Value::NameAt(std::size_t index) const {
    if (index >= _names.size())
        throw IndexOutOfRangeException();
    return _names[index];
}

Value& Value::Add(std::string name, Value value) {
    if (_kind != ValueKind::Object)
        WrongKind("StartObject", _kind);
    _names.push_back(std::move(name));
    return _items.emplace_back(std::move(value));
}

// A replaced member keeps its place in the order, and later members of the same name are left as
// they are.
Value& Value::Set(std::string_view name, Value value) {
    if (_kind != ValueKind::Object)
        WrongKind("StartObject", _kind);
    for (std::size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name)
            return _items[i] = std::move(value);
    return Add(std::string(name), std::move(value));
}

const Value* Value::Find(std::string_view name) const {
    std::size_t hint = 0;
    return Find(name, &hint);
}

// With duplicate names the hint decides which one is found: for a, b, a and a hint of 1, "a" gives
// index 2, where the plain overload gives index 0. A miss compares every name and leaves `*hint`
// unchanged.
const Value* Value::Find(std::string_view name, std::size_t* hint) const {
    const std::size_t n = _names.size();
    if (_kind != ValueKind::Object || n == 0)
        return nullptr;
    // A hit on the last member leaves `*hint` equal to `n`, which restarts the next search at 0.
    std::size_t start = *hint < n ? *hint : 0;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t i = start + k < n ? start + k : start + k - n;
        if (_names[i] == name) {
            *hint = i + 1;
            return &_items[i];
        }
    }
    return nullptr;
}

// Removes the first match only, so a later duplicate becomes the one `Find` returns. A value that
// is not an object has no names and gives false.
bool Value::Remove(std::string_view name) {
    for (std::size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name) {
            _names.erase(_names.begin() + static_cast<std::ptrdiff_t>(i));
            _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    return false;
}

bool operator==(const Value& a, const Value& b) {
    if (a._kind != b._kind)
        return false;
    switch (a._kind) {
    case ValueKind::Null:
        return true;
    case ValueKind::Boolean:
        return a._bool == b._bool;
    case ValueKind::Integer:
        // A big integer leaves `_int` at 0, so the digits must be compared too, or every big
        // integer would equal 0.
        return a._int == b._int && a._text == b._text;
    case ValueKind::Float:
        // `_single` is ignored, but the widened value counts: `Single(0.1f)` differs from
        // `Float(0.1)`, and NaN differs from itself.
        return a._float == b._float;
    case ValueKind::String:
        return a._text == b._text;
    case ValueKind::Array:
    case ValueKind::Object:
        return a._names == b._names && a._items == b._items;
    }
    return false;
}

} // namespace runtime::json
