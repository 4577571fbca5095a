/*
 * Converts five small math types to and from JSON, each through a pair of WriteAs and ReadAs
 * overloads that the MathJsonConverter members select by type. The vectors and the quaternion
 * share ReadFloats and Array, while the colour has its own path with integer channels or an HTML
 * string. Reading keeps the token it is working on in a local, and a catch-all wraps whatever went
 * wrong in a FormatException that names that token and carries the first error inside. The target
 * is assigned last, so a failed parse does not reach it.
 */
#include "toolkit/json/vector_converters.hpp"

#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"
#include "runtime/types/type_info.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace toolkit {

namespace {

using runtime::json::Value;

// One set per type lets ReadFloats serve them all; {0} is replaced by the token at hand.
struct Messages {
    const char* wrongStart; ///< not an array
    const char* wrongCount; ///< an array of another length (two blanks before the quote)
    const char* parseError;
};

constexpr Messages kVector2{"Wrong data for Vector2 type in a json, expected [x, y] but found '{0}'",
                            "Wrong data for Vector2 type in a json, expected [x, y] but found  '{0}'",
                            "Error parsing Vector2 from '{0}'"};
constexpr Messages kVector3{"Wrong data for Vector3 type in a json, expected [x, y, z] but found '{0}'",
                            "Wrong data for Vector3 type in a json, expected [x, y, z] but found  '{0}'",
                            "Error parsing Vector3 from '{0}'"};
constexpr Messages kVector4{"Wrong data for Vector4 type in a json, expected [x, y, z, w] but found '{0}'",
                            "Wrong data for Vector4 type in a json, expected [x, y, z, w] but found  '{0}'",
                            "Error parsing Vector4 from '{0}'"};
constexpr Messages kQuaternion{
    "Wrong data for Quaternion type in a json, expected [y, p, r] but found '{0}'",
    "Wrong data for Quaternion type in a json, expected [y, p, r] but found  '{0}'",
    "Error parsing Quaternion from '{0}'"};

// JSON has no literal for NaN or the infinities, so they go out as strings that ReadFloat turns
// back.
Value WriteFloat(float f) {
    if (std::isnan(f))
        return Value::String("NaN");
    if (std::isinf(f))
        return Value::String(f > 0 ? "Infinity" : "-Infinity");
    return Value::Single(f);
}

// Takes a JSON number, narrowed from double to float, or one of three exact names. Other strings
// are refused, so "nan" and "1.5" in quotes both throw.
float ReadFloat(const Value& item) {
    if (item.IsNumber())
        return static_cast<float>(item.AsDouble());
    if (item.IsString()) {
        const auto& text = item.AsString();
        if (text == "NaN")
            return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity")
            return std::numeric_limits<float>::infinity();
        if (text == "-Infinity")
            return -std::numeric_limits<float>::infinity();
        throw runtime::FormatException("Could not convert string to float: " + text);
    }
    throw runtime::InvalidCastException("Unexpected token when reading a float: " +
                                        std::string(runtime::json::TokenName(item.Kind())));
}

// Elements are converted before they are counted, so [1, 2, "x"] read as two floats fails on "x"
// and not on the length.
template <std::size_t N>
std::array<float, N> ReadFloats(const Value& json, const Messages& messages) {
    std::string token = json.ScalarText(); // what the reader stands on when something fails
    try {
        if (!json.IsArray())
            throw runtime::JsonException(runtime::Format(messages.wrongStart, token));
        std::vector<float> items;
        for (const auto& item : json.Items()) {
            token = item.ScalarText();
            items.push_back(ReadFloat(item));
        }
        // A wrong count is noticed after the last element, so both messages then show an empty
        // token: [1, 2] for a Vector3 ends as "Error parsing Vector3 from ''".
        token.clear(); // at the end of the array
        if (items.size() != N)
            throw runtime::JsonException(runtime::Format(messages.wrongCount, token));
        std::array<float, N> out{};
        for (std::size_t i = 0; i < N; ++i)
            out[i] = items[i];
        return out;
    } catch (...) {
        // Catching everything gives callers one exception type, and current_exception keeps the
        // precise cause as the inner error.
        throw runtime::FormatException(runtime::Format(messages.parseError, token), std::current_exception());
    }
}

// Hands the value over as a shared copy, together with the target's own type.
template <typename T>
void Assign(const runtime::json::JsonReadTarget& target, const T& value) {
    target.Assign(std::make_shared<T>(value), target.Type());
}

// The cast is unchecked, so the pointer must lead to exactly a T; that agrees with the exact type
// match in CanConvert.
template <typename T>
const T& As(const void* value) {
    if (!value)
        throw runtime::InvalidCastException("No value to write");
    return *static_cast<const T*>(value);
}

Value Array(std::initializer_list<float> items) {
    Value array = Value::Array();
    for (float f : items)
        array.Append(WriteFloat(f));
    return array;
}

// The unnamed first parameter carries no value; its type alone selects the overload.
Value WriteAs(engine::Vector2*, const void* value, const runtime::TypeInfo&,
              const runtime::json::JsonSerializer&) {
    const auto& v = As<engine::Vector2>(value);
    return Array({v.x, v.y});
}
void ReadAs(engine::Vector2*, const Value& json, const runtime::json::JsonReadTarget& target,
            const runtime::json::JsonSerializer&) {
    auto n = ReadFloats<2>(json, kVector2);
    Assign(target, engine::Vector2{n[0], n[1]});
}

Value WriteAs(engine::Vector3*, const void* value, const runtime::TypeInfo&,
              const runtime::json::JsonSerializer&) {
    const auto& v = As<engine::Vector3>(value);
    return Array({v.x, v.y, v.z});
}
void ReadAs(engine::Vector3*, const Value& json, const runtime::json::JsonReadTarget& target,
            const runtime::json::JsonSerializer&) {
    auto n = ReadFloats<3>(json, kVector3);
    Assign(target, engine::Vector3{n[0], n[1], n[2]});
}

Value WriteAs(engine::Vector4*, const void* value, const runtime::TypeInfo&,
              const runtime::json::JsonSerializer&) {
    const auto& v = As<engine::Vector4>(value);
    return Array({v.x, v.y, v.z, v.w});
}
void ReadAs(engine::Vector4*, const Value& json, const runtime::json::JsonReadTarget& target,
            const runtime::json::JsonSerializer&) {
    auto n = ReadFloats<4>(json, kVector4);
    Assign(target, engine::Vector4{n[0], n[1], n[2], n[3]});
}

Value WriteAs(engine::Quaternion*, const void* value, const runtime::TypeInfo&,
              const runtime::json::JsonSerializer&) {
    const auto e = As<engine::Quaternion>(value).EulerAngles();
    // + 0 turns a negative zero into the 0 of the 0..360 range.
    return Array({e.x + 0.0f, e.y + 0.0f, e.z + 0.0f});
}
void ReadAs(engine::Quaternion*, const Value& json, const runtime::json::JsonReadTarget& target,
            const runtime::json::JsonSerializer&) {
    // The numbers go to Euler in the order WriteAs took them from EulerAngles, as x, y and z.
    auto n = ReadFloats<3>(json, kQuaternion);
    Assign(target, engine::Quaternion::Euler(n[0], n[1], n[2]));
}

Value WriteAs(engine::Color*, const void* value, const runtime::TypeInfo&,
              const runtime::json::JsonSerializer&) {
    // Going through bytes limits a channel to steps of 1/255, so a colour may come back slightly
    // different.
    const auto c = engine::ToColor32(As<engine::Color>(value));
    Value array = Value::Array();
    for (int channel : {int{c.r}, int{c.g}, int{c.b}, int{c.a}})
        array.Append(Value::Integer(channel));
    return array;
}
void ReadAs(engine::Color*, const Value& json, const runtime::json::JsonReadTarget& target,
            const runtime::json::JsonSerializer&) {
    constexpr const char* kWrong =
        "Wrong data for Color type in a json, expected [r, g, b, a] or '#RRGGBB' or '#RRGGBBAA'";
    std::string token = json.ScalarText();
    try {
        engine::Color color;
        if (json.IsArray()) {
            std::array<std::uint8_t, 4> bytes{};
            std::size_t count = 0;
            for (const auto& item : json.Items()) {
                token = item.ScalarText();
                // Requires an integer token, and turns big integers away before AsInt64 is asked
                // for a number it could not hold.
                if (item.Kind() != runtime::json::ValueKind::Integer || item.IsBigInteger())
                    throw runtime::InvalidCastException("Colour channels are integers 0 to 255, found " +
                                                        token);
                auto n = item.AsInt64();
                if (n < 0 || n > 255)
                    throw runtime::FormatException("Colour channel out of 0 to 255: " + token);
                // Extra elements are still checked and counted but not stored, so a fifth channel
                // cannot overrun the array and fails the count test below.
                if (count < 4)
                    bytes[count] = static_cast<std::uint8_t>(n);
                ++count;
            }
            token.clear();
            if (count != 4)
                throw runtime::FormatException(kWrong);
            color = engine::ToColor(engine::Color32{bytes[0], bytes[1], bytes[2], bytes[3]});
        } else if (json.IsString()) {
            // A string that is no colour gives an empty result, which raises the same message as a
            // wrong channel count.
            auto parsed = engine::ParseHtmlColor(json.AsString());
            if (!parsed)
                throw runtime::FormatException(kWrong);
            color = *parsed;
        } else {
            throw runtime::InvalidCastException("Cannot read a colour from " +
                                                std::string(runtime::json::TokenName(json.Kind())));
        }
        Assign(target, color);
    } catch (...) {
        throw runtime::FormatException(runtime::Format("Error parsing Color from '{0}'", token),
                                       std::current_exception());
    }
}

} // namespace

template <typename T>
bool MathJsonConverter<T>::CanConvert(const runtime::TypeInfo& type) const {
    return type.Id() == typeid(T);
}
// The null pointer is never read; it picks the overload at compile time. A new overload must be
// declared above this template: its argument types belong to other namespaces, so
// argument-dependent lookup would not find it later.
template <typename T>
Value MathJsonConverter<T>::Write(const void* value, const runtime::TypeInfo& type,
                                  const runtime::json::JsonSerializer& serializer) const {
    return WriteAs(static_cast<T*>(nullptr), value, type, serializer);
}
template <typename T>
void MathJsonConverter<T>::Read(const Value& json, const runtime::json::JsonReadTarget& target,
                                const runtime::json::JsonSerializer& serializer) const {
    ReadAs(static_cast<T*>(nullptr), json, target, serializer);
}

// These pair with the extern template lines in the header. The member bodies are defined here, so
// a further type needs an instantiation here too, or its users fail to link.
template class MathJsonConverter<engine::Vector2>;
template class MathJsonConverter<engine::Vector3>;
template class MathJsonConverter<engine::Vector4>;
template class MathJsonConverter<engine::Color>;
template class MathJsonConverter<engine::Quaternion>;

// Each call creates its own five objects, so callers share nothing through the list.
std::vector<std::shared_ptr<const runtime::json::JsonConverter>> VectorConverters() {
    return {std::make_shared<Vector2Converter>(), std::make_shared<Vector3Converter>(),
            std::make_shared<Vector4Converter>(), std::make_shared<ColorConverter>(),
            std::make_shared<QuaternionConverter>()};
}

} // namespace toolkit
