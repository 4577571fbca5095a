/*
 * Gives the engine's math structs their JSON forms by registering each with a converter attached
 * as an attribute. `NumberArrayConverter` does the shared work: a pair of functions turns a value
 * into an array of doubles and back, and the class handles checks, messages and JSON around them.
 * `ColorConverter` wraps one of these and also accepts text on reading. Converters hold no state
 * that changes after construction.
 */
#include "engine/scene/data/math_types.hpp"

#include "engine/math/color.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector.hpp"
#include "runtime/json/serializer.hpp"
#include "runtime/types/type_registry.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace engine {

namespace {

using runtime::json::Value;

/// A value written as a fixed-length array of numbers; `Min` elements may be enough on reading
/// (the rest keep their defaults).
template <typename T, std::size_t N, std::size_t Min = N, bool Integers = false>
class NumberArrayConverter final : public runtime::json::JsonConverter {
public:
    using ToArray = std::array<double, N> (*)(const T&);
    using FromArray = void (*)(T&, const std::array<double, N>&);

    // Both parameters are plain function pointers, so only lambdas without captures fit. `to` and
    // `from` must agree on the element order, or a value would not survive writing and reading
    // back.
    NumberArrayConverter(ToArray to, FromArray from)
        : _to(to)
        , _from(from) {}

    // Matches exactly `T`, which is what makes the unchecked cast in `Write` valid.
    bool CanConvert(const runtime::TypeInfo& type) const override { return type.Id() == typeid(T); }

    Value Write(const void* value, const runtime::TypeInfo&,
                const runtime::json::JsonSerializer&) const override {
        auto numbers = _to(*static_cast<const T*>(value));
        Value array = Value::Array();
        // The detour through double loses nothing, as a double holds every float and every 32-bit
        // integer exactly. Narrowing back to float before writing restores the original value.
        for (double n : numbers)
            array.Append(Integers ? Value::Integer(static_cast<std::int64_t>(n))
                                  : Value::Single(static_cast<float>(n)));
        return array;
    }

    void Read(const Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer&) const override {
        // Reads into a fresh value and assigns it only after `Fill` succeeds, so a malformed array
        // leaves the target as it was.
        T value{};
        Fill(json, value, target.Type());
        target.Assign(std::make_shared<T>(value), target.Type());
    }

    // Kept apart from `Read`, and public, so that `ColorConverter` can use the same checks on a
    // value of its own. `type` serves only the error messages.
    void Fill(const Value& json, T& value, const runtime::TypeInfo& type) const {
        if (!json.IsArray() || json.Size() < Min || json.Size() > N)
            throw runtime::JsonException(Expected(type) + " but found " + Describe(json));
        // Starts from the numbers already in `value`, so elements absent from the JSON keep them.
        // For a colour read from [1, 0.5, 0], the loop replaces indexes 0 to 2 and index 3 keeps
        // the default alpha.
        auto numbers = _to(value);
        for (std::size_t i = 0; i < json.Size(); ++i) {
            const Value& item = json[i];
            // The integer form goes by the kind of the JSON value, not by whether it is whole, so
            // a number of another kind is refused rather than rounded. Big integers are refused
            // before `AsInt64` is asked for them.
            bool ok = Integers ? item.Kind() == runtime::json::ValueKind::Integer && !item.IsBigInteger()
                               : item.IsNumber();
            if (!ok)
                throw runtime::JsonException(Expected(type) + " but element " + std::to_string(i) + " is " +
                                             Describe(item));
            numbers[i] = Integers ? static_cast<double>(item.AsInt64()) : item.AsDouble();
        }
        _from(value, numbers);
    }

private:
    // Shows a range only when fewer elements may do: "an array of 3 to 4 numbers" for a colour,
    // "an array of 2 integers" for `Vector2Int`.
    static std::string Expected(const runtime::TypeInfo& type) {
        std::string count = Min == N ? std::to_string(N) : std::to_string(Min) + " to " + std::to_string(N);
        return "Expected an array of " + count + (Integers ? " integers" : " numbers") + " for " +
               std::string(type.FullName());
    }
    // Arrays are described by length, as that is usually what is wrong with them: [1, 2] for a
    // `Vector3` reports "but found an array of 2". Other values are named by their kind.
    static std::string Describe(const Value& json) {
        if (json.IsArray())
            return "an array of " + std::to_string(json.Size());
        return std::string(runtime::json::TokenName(json.Kind()));
    }

    ToArray _to;
    FromArray _from;
};

/// Colours also read from "#RRGGBB[AA]" text.
class ColorConverter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override { return type.Id() == typeid(Color); }
    // Writes the array form even for a colour that was read from text, so the text form does not
    // survive a round trip.
    Value Write(const void* value, const runtime::TypeInfo& type,
                const runtime::json::JsonSerializer& serializer) const override {
        return _array.Write(value, type, serializer);
    }
    void Read(const Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer&) const override {
        Color c;
        // Text is settled here and never falls back to the array form: a string that does not
        // parse throws with the text quoted. Everything else goes to `Fill`, which rejects what is
        // not an array.
        if (json.IsString()) {
            auto parsed = ParseHtmlColor(json.AsString());
            if (!parsed)
                throw runtime::JsonException("'" + json.AsString() +
                                             "' is not a colour (\"#RRGGBB\" or \"#RRGGBBAA\")");
            c = *parsed;
        } else {
            _array.Fill(json, c, target.Type());
        }
        target.Assign(std::make_shared<Color>(c), target.Type());
    }

private:
    // Four numbers are written, but three are enough on reading.
    NumberArrayConverter<Color, 4, 3> _array{
        [](const Color& c) { return std::array<double, 4>{c.r, c.g, c.b, c.a}; },
        [](Color& c, const std::array<double, 4>& n) {
            c = {static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                 static_cast<float>(n[3])};
        }};
};

// Registers `T` under `name` and hangs the converter on it. No members are declared here, so the
// converter alone describes the JSON form.
template <typename T>
void Add(runtime::ModuleBuilder& m, const char* name,
         std::shared_ptr<const runtime::json::JsonConverter> converter) {
    m.Struct<T>(name).template Attr<runtime::json::JsonConverterAttribute>(std::move(converter));
}

// The explicit cast is needed because brace initialisation refuses to narrow a double to a float;
// `I` does the same for int.
float F(double n) {
    return static_cast<float>(n);
}
int I(double n) {
    return static_cast<int>(n);
}

} // namespace

void RegisterMathTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Engine");
    Add<Vector2>(m, "Engine.Vector2",
                 std::make_shared<NumberArrayConverter<Vector2, 2>>(
                     [](const Vector2& v) { return std::array<double, 2>{v.x, v.y}; },
                     [](Vector2& v, const std::array<double, 2>& n) { v = {F(n[0]), F(n[1])}; }));
    Add<Vector3>(m, "Engine.Vector3",
                 std::make_shared<NumberArrayConverter<Vector3, 3>>(
                     [](const Vector3& v) { return std::array<double, 3>{v.x, v.y, v.z}; },
                     [](Vector3& v, const std::array<double, 3>& n) { v = {F(n[0]), F(n[1]), F(n[2])}; }));
    Add<Vector4>(
        m, "Engine.Vector4",
        std::make_shared<NumberArrayConverter<Vector4, 4>>(
            [](const Vector4& v) { return std::array<double, 4>{v.x, v.y, v.z, v.w}; },
            [](Vector4& v, const std::array<double, 4>& n) { v = {F(n[0]), F(n[1]), F(n[2]), F(n[3])}; }));
    // The minimum is spelled out only to reach the fourth template argument, which demands
    // integers. The `double(...)` casts are required because int to double counts as narrowing
    // inside braces, unlike float to double.
    Add<Vector2Int>(m, "Engine.Vector2Int",
                    std::make_shared<NumberArrayConverter<Vector2Int, 2, 2, true>>(
                        [](const Vector2Int& v) { return std::array<double, 2>{double(v.x), double(v.y)}; },
                        [](Vector2Int& v, const std::array<double, 2>& n) { v = {I(n[0]), I(n[1])}; }));
    Add<Vector3Int>(
        m, "Engine.Vector3Int",
        std::make_shared<NumberArrayConverter<Vector3Int, 3, 3, true>>(
            [](const Vector3Int& v) { return std::array<double, 3>{double(v.x), double(v.y), double(v.z)}; },
            [](Vector3Int& v, const std::array<double, 3>& n) { v = {I(n[0]), I(n[1]), I(n[2])}; }));
    Add<Color>(m, "Engine.Color", std::make_shared<ColorConverter>());
    // Three numbers stand for the rotation, not the quaternion's own components. Several angle
    // triples can describe one rotation, so the angles written may differ from those once read.
    Add<Quaternion>(m, "Engine.Quaternion",
                    std::make_shared<NumberArrayConverter<Quaternion, 3>>(
                        [](const Quaternion& q) {
                            auto e = q.EulerAngles();
                            return std::array<double, 3>{e.x, e.y, e.z};
                        },
                        [](Quaternion& q, const std::array<double, 3>& n) {
                            q = Quaternion::Euler(F(n[0]), F(n[1]), F(n[2]));
                        }));
    // The last two numbers are a size, not the opposite corner: [10, 20, 100, 50] reaches from x
    // 10 to 110 and from y 20 to 70.
    Add<Rect>(m, "Engine.Rect",
              std::make_shared<NumberArrayConverter<Rect, 4>>(
                  [](const Rect& r) { return std::array<double, 4>{r.x, r.y, r.width, r.height}; },
                  [](Rect& r, const std::array<double, 4>& n) { r = {F(n[0]), F(n[1]), F(n[2]), F(n[3])}; }));
}

} // namespace engine
