/*
 * Walks C++ values and `Value` trees side by side, guided by the type registry's descriptions.
 * Writing enters at WriteValue, which unwraps pointers and optionals, then hands over to a
 * converter or to WriteBuiltIn; plain classes end in WritePlain. Reading mirrors this through
 * ReadValue, ReadInto, ReadBuiltIn and PopulateMembers, with a JsonReadTarget hiding whether the
 * destination is a live value or a pointer still to be filled. Elements and members go back
 * through WriteValue or ReadValue, so converters apply to nested values too. The const methods
 * share two mutable caches indexed by type, which CheckGeneration empties when the registry's
 * generation changes.
 */
#include "runtime/json/serializer.hpp"

#include "runtime/text/ascii.hpp"

#include <charconv>
#include <limits>

namespace runtime::json {

namespace {

// Being `[[noreturn]]`, a call ends the branch it stands in, so callers go on to use `json` as the
// expected kind without an else.
[[noreturn]] void Mismatch(std::string_view expected, const Value& found, const TypeInfo& type) {
    throw JsonException("Expected " + std::string(expected) + " but found " +
                        std::string(TokenName(found.Kind())) + " while reading " +
                        std::string(type.FullName()));
}

// Checks the range before the narrowing result is stored, so a failed read leaves `storage` as it
// was. For a std::uint8_t, 255 is stored, while 300 exceeds the maximum of 255 and throws.
template <typename T>
void ReadInteger(const Value& json, void* storage, const TypeInfo& type) {
    if (json.Kind() != ValueKind::Integer)
        Mismatch("Integer", json, type);
    bool fits = false;
    T result{};
    // Signed targets compare as std::int64_t, unsigned ones as std::uint64_t, so neither
    // comparison mixes signedness. A number that has no form in the chosen 64-bit type leaves
    // `fits` false and ends in the same exception.
    if constexpr (std::is_signed_v<T>) {
        if (!json.IsBigInteger()) {
            auto n = json.AsInt64();
            fits = n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max();
            result = static_cast<T>(n);
        }
    } else {
        if (auto n = json.AsUInt64()) {
            fits = *n <= std::numeric_limits<T>::max();
            result = static_cast<T>(*n);
        }
    }
    if (!fits)
        throw JsonException("Integer " + json.IntegerDigits() + " is out of range for " +
                            std::string(type.FullName()));
    *static_cast<T*>(storage) = result;
}

template <typename T>
Value WriteInteger(const void* value) {
    T n = *static_cast<const T*>(value);
    // The split keeps the upper half of std::uint64_t exact: 18446744073709551615 passed through a
    // signed 64-bit integer would turn into -1.
    if constexpr (std::is_signed_v<T>)
        return Value::Integer(n);
    else
        return Value::UnsignedInteger(n);
}

// Accepts one optional sign followed by at least one digit: "-12" and "+5" pass, while "", "-" and
// "+-5" do not.
bool IsDigitText(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsIntegerCode(TypeCode code) {
    // Relies on TypeCode listing the integer codes without a gap from SByte to UInt64; a
    // non-integer code placed between them would be taken for an integer here.
    return code >= TypeCode::SByte && code <= TypeCode::UInt64;
}

} // namespace

// ---- JsonReadTarget ------------------------------------------------------------------------------

void* JsonReadTarget::Storage() const {
    if (!_holder)
        return _storage;
    if (!_type->CanCreate())
        throw JsonException("Could not create an instance of type " + std::string(_type->FullName()) +
                            ": it is abstract or has no constructor without arguments");
    // The pointer owns the new object before anything is read into it, so if the read then throws,
    // the pointer keeps a partly filled instance. `raw` is taken first because the move empties
    // `object`; it stays valid through the holder's ownership.
    auto object = _type->Create();
    void* raw = object.get();
    Assign(std::move(object), *_type);
    return raw;
}

void JsonReadTarget::Assign(std::shared_ptr<void> object, const TypeInfo& concrete) const {
    if (_holder) {
        // The address of the base part can differ from the start of the object when a class has
        // several bases, so `adopt` gets both the owner of the whole object and the address seen
        // as the element type.
        void* asElement = concrete.UpcastTo(*_type, object.get());
        if (!asElement)
            throw JsonException("Type " + std::string(concrete.FullName()) + " is not assignable to " +
                                std::string(_type->FullName()));
        _holderType->AsPointer()->adopt(_holder, std::move(object), asElement);
        return;
    }
    // A by-value target has room for exactly its declared type, so even a derived class is refused
    // here, although a pointer target would accept it.
    if (&concrete != _type || !_type->Ops().assign)
        throw JsonException("Cannot store a value of " + std::string(concrete.FullName()) +
                            " in a value of " + std::string(_type->FullName()));
    _type->Ops().assign(_storage, object.get());
}

void JsonReadTarget::Clear() const {
    if (_holder) {
        _holderType->AsPointer()->reset(_holder);
        return;
    }
    // A type that cannot be created or assigned keeps its present value, with no exception.
    if (_type->CanCreate() && _type->Ops().assign)
        _type->Ops().assign(_storage, _type->Create().get());
}

// ---- JsonSerializer ------------------------------------------------------------------------------

struct JsonSerializer::Plan {
    struct Level {
        const TypeInfo* type;
        std::vector<const MemberInfo*> members;
    };
    std::vector<Level> levels; ///< the root base class first
};

JsonSerializer::JsonSerializer(Settings settings, TypeRegistry* registry)
    : _settings(std::move(settings))
    , _registry(registry) {}

// Defined here, where Plan is complete: the header only declares it, and destroying the
// `std::unique_ptr<Plan>` entries needs the full type.
JsonSerializer::~JsonSerializer() = default;

TypeRegistry& JsonSerializer::Registry() const {
    return _registry ? *_registry : TypeRegistry::Current();
}

// Must run before either cache is indexed, as both vectors may be emptied here. Cached entries
// hold raw pointers and type indexes that belong to one generation, so the two caches are dropped
// together.
void JsonSerializer::CheckGeneration(const TypeInfo& type) const {
    auto generation = type.Registry().Generation();
    if (generation == _generation)
        return;
    _generation = generation;
    _converters.clear();
    _plans.clear();
}

const JsonConverter* JsonSerializer::ConverterFor(const TypeInfo& type) const {
    CheckGeneration(type);
    // Indexes may arrive in any order. With 3 entries and a type of index 7, the vector grows to
    // 8, and the new entries stay `known == false` until their own type is asked for.
    if (type.Index() >= _converters.size())
        _converters.resize(type.Index() + 1);
    auto& cached = _converters[type.Index()];
    // `known` is kept apart from the pointer so that "no converter" is remembered as well; a null
    // pointer alone could not tell that answer from a type not yet looked up.
    if (cached.known)
        return cached.converter;
    const JsonConverter* found = nullptr;
    const auto marks = type.GetAttributes<JsonConverterAttribute>(true);
    for (auto* mark : marks)
        if (!mark->YieldsToSettings() && mark->Converter().CanConvert(type)) {
            found = &mark->Converter();
            break;
        }
    if (!found)
        for (const auto& c : _settings.converters)
            if (c && c->CanConvert(type)) {
                found = c.get();
                break;
            }
    if (!found)
        for (auto* mark : marks)
            if (mark->YieldsToSettings() && mark->Converter().CanConvert(type)) {
                found = &mark->Converter();
                break;
            }
    // Resizing may have happened inside the lookups above; index again.
    _converters[type.Index()] = {true, found};
    return found;
}

// Builds the plan on first use and caches it. Each Plan has its own heap allocation, so a returned
// reference survives `_plans` growing while nested members of other types are planned; it ends
// when CheckGeneration clears the cache.
const JsonSerializer::Plan& JsonSerializer::PlanFor(const TypeInfo& type) const {
    CheckGeneration(type);
    if (type.Index() >= _plans.size())
        _plans.resize(type.Index() + 1);
    if (auto& plan = _plans[type.Index()])
        return *plan;
    auto plan = std::make_unique<Plan>();
    for (const TypeInfo* t = &type; t; t = t->BaseType()) {
        Plan::Level level{t, {}};
        for (const auto& m : t->DeclaredMembers())
            if (!m.IsStatic())
                level.members.push_back(&m);
        // The walk goes from the class up to its root, so inserting at the front reverses it: for
        // C derived from B derived from A, the levels end up as A, B, C.
        plan->levels.insert(plan->levels.begin(), std::move(level));
    }
    auto& slot = _plans[type.Index()];
    slot = std::move(plan);
    return *slot;
}

// Pointers and optionals are unwrapped before a converter is looked up, so on this path converters
// are asked about the value inside and not about the wrapper.
Value JsonSerializer::WriteValue(const void* value, const TypeInfo& type) const {
    switch (type.Shape()) {
    case TypeShape::Pointer: {
        auto* ops = type.AsPointer();
        const void* element = ops->get(value);
        if (!element)
            return Value();
        // A run-time class the registry does not know falls back to the declared element type, so
        // only the members of that type are written. When it is known and differs, `mostDerived`
        // supplies the address of the whole object, which is what a description of that class
        // expects.
        if (auto* own = type.Registry().Find(ops->dynamicType(value)))
            if (own != &type.GenericArgument(0))
                return WriteValue(ops->mostDerived(value), *own);
        return WriteValue(element, type.GenericArgument(0));
    }
    case TypeShape::Optional: {
        auto* ops = type.AsOptional();
        // An empty optional and an optional holding an empty pointer both give null. ReadValue
        // turns that null into an empty optional, so the difference does not survive a round trip.
        return ops->has(value) ? WriteValue(ops->get(value), type.GenericArgument(0)) : Value();
    }
    default:
        break;
    }
    // A converter that wants the member-by-member form must call WritePlain. Calling WriteValue
    // with the same value and type would choose the same converter again and never end.
    if (auto* converter = ConverterFor(type))
        return converter->Write(value, type, *this);
    return WriteBuiltIn(value, type);
}

Value JsonSerializer::WriteBuiltIn(const void* value, const TypeInfo& type) const {
    if (auto* e = type.AsEnum()) {
        std::int64_t n = e->toInt(value);
        if (e->isSigned)
            return Value::Integer(n);
        std::uint64_t bits = static_cast<std::uint64_t>(n);
        // Clears any sign extension above the enum's own width. For a one-byte unsigned enum, -56
        // from `toInt` is masked with 0xFF and becomes 200. Width 8 is left out because shifting a
        // 64-bit value by 64 bits is undefined.
        if (e->width < 8)
            bits &= (std::uint64_t{1} << (8 * e->width)) - 1;
        return Value::UnsignedInteger(bits);
    }
    switch (type.Shape()) {
    case TypeShape::List: {
        auto* ops = type.AsList();
        auto& element = type.GenericArgument(0);
        Value array = Value::Array();
        for (std::size_t i = 0, n = ops->size(value); i < n; ++i)
            array.Append(WriteValue(ops->at(value, i), element));
        return array;
    }
    case TypeShape::Set: {
        auto& element = type.GenericArgument(0);
        Value array = Value::Array();
        type.AsSet()->forEach(value, [&](const void* item) { array.Append(WriteValue(item, element)); });
        return array;
    }
    case TypeShape::Map: {
        auto& keyType = type.GenericArgument(0);
        auto& valueType = type.GenericArgument(1);
        Value object = Value::Object();
        type.AsMap()->forEach(value, [&](const void* key, const void* item) {
            // KeyText sends the key through WriteValue, so a converter on the key type shapes the
            // member name; a key that yields neither a string nor an integer throws.
            object.Add(KeyText(key, keyType), WriteValue(item, valueType));
        });
        return object;
    }
    default:
        break;
    }
    if (type.IsPrimitive()) {
        switch (type.Code()) {
        case TypeCode::Boolean:
            return Value::Boolean(*static_cast<const bool*>(value));
        case TypeCode::Char:
            return Value::String(std::string(1, *static_cast<const char*>(value)));
        case TypeCode::SByte:
            return WriteInteger<std::int8_t>(value);
        case TypeCode::Byte:
            return WriteInteger<std::uint8_t>(value);
        case TypeCode::Int16:
            return WriteInteger<std::int16_t>(value);
        case TypeCode::UInt16:
            return WriteInteger<std::uint16_t>(value);
        case TypeCode::Int32:
            return WriteInteger<std::int32_t>(value);
        case TypeCode::UInt32:
            return WriteInteger<std::uint32_t>(value);
        case TypeCode::Int64:
            return WriteInteger<std::int64_t>(value);
        case TypeCode::UInt64:
            return WriteInteger<std::uint64_t>(value);
        case TypeCode::Single:
            // Passed on as a float and not widened here: 0.1f as a double is 0.10000000149011612,
            // which would show up as extra digits.
            return Value::Single(*static_cast<const float*>(value));
        case TypeCode::Double:
            return Value::Float(*static_cast<const double*>(value));
        case TypeCode::String:
            return Value::String(*static_cast<const std::string*>(value));
        default:
            break;
        }
        throw NotSupportedException("No JSON form for " + std::string(type.FullName()));
    }
    return WritePlain(value, type);
}

Value JsonSerializer::WritePlain(const void* object, const TypeInfo& type) const {
    const Plan& plan = PlanFor(type);
    Value result = Value::Object();
    for (const auto& level : plan.levels) {
        // Member access works on the part of the object that belongs to the declaring class. The
        // const_cast only satisfies UpcastTo's signature; the result is const again at once.
        const void* self = type.UpcastTo(*level.type, const_cast<void*>(object));
        for (const MemberInfo* m : level.members) {
            if (!m->CanRead())
                continue;
            Value v;
            // A member without an address, such as a property with a getter, is fetched into a
            // temporary of its type and written from there.
            if (const void* field = m->Address(self)) {
                v = WriteValue(field, m->Type());
            } else {
                auto temp = m->Type().Create();
                m->Get(self, temp.get());
                v = WriteValue(temp.get(), m->Type());
            }
            // Tests the written result and not the C++ value, so a member whose converter returns
            // null is left out too.
            if (v.IsNull() && _settings.omitNullMembers)
                continue;
            result.Add(m->Name(), std::move(v));
        }
    }
    return result;
}

// Null is settled here for pointers and optionals, before any converter of the inner type is
// asked. For other types null travels on to ReadInto, where the converter sees it first.
void JsonSerializer::ReadValue(const Value& json, void* storage, const TypeInfo& type) const {
    switch (type.Shape()) {
    case TypeShape::Pointer:
        if (json.IsNull())
            type.AsPointer()->reset(storage);
        else
            ReadInto(json, JsonReadTarget(type.GenericArgument(0), type, storage));
        return;
    case TypeShape::Optional:
        if (json.IsNull())
            type.AsOptional()->reset(storage);
        else
            ReadValue(json, type.AsOptional()->emplace(storage), type.GenericArgument(0));
        return;
    default:
        ReadInto(json, JsonReadTarget(type, storage));
    }
}

void JsonSerializer::ReadInto(const Value& json, const JsonReadTarget& target) const {
    const TypeInfo& type = target.Type();
    if (auto* converter = ConverterFor(type)) {
        converter->Read(json, target, *this);
        return;
    }
    // Comes before Storage(), which would create an instance for a pointer that is meant to end up
    // empty.
    if (target.IsPointer() && json.IsNull()) {
        target.Clear();
        return;
    }
    ReadBuiltIn(json, target.Storage(), type);
}

void JsonSerializer::ReadBuiltIn(const Value& json, void* storage, const TypeInfo& type) const {
    if (auto* e = type.AsEnum()) {
        if (json.Kind() == ValueKind::Integer) {
            if (json.IsBigInteger()) {
                auto n = json.AsUInt64();
                if (!n)
                    throw JsonException("Integer " + json.IntegerDigits() + " is out of range for " +
                                        std::string(type.FullName()));
                // `fromInt` takes a signed 64-bit carrier, so values above its range are passed as
                // the same 64 bits.
                e->fromInt(storage, static_cast<std::int64_t>(*n));
            } else {
                e->fromInt(storage, json.AsInt64());
            }
            return;
        }
        if (json.IsString()) {
            const auto& text = json.AsString();
            // Exact names are tried over the whole list before case is ignored. With members "Red"
            // and "RED", the text "RED" therefore picks the second, although the first would match
            // without regard to case.
            for (const auto& m : e->members)
                if (m.name == text) {
                    e->fromInt(storage, m.value);
                    return;
                }
            for (const auto& m : e->members)
                if (Ascii::EqualsIgnoreCase(m.name, text)) {
                    e->fromInt(storage, m.value);
                    return;
                }
            throw JsonException("'" + text + "' is not a member of " + std::string(type.FullName()));
        }
        Mismatch("Integer", json, type);
    }
    switch (type.Shape()) {
    case TypeShape::List: {
        auto* ops = type.AsList();
        auto& element = type.GenericArgument(0);
        if (json.IsNull()) {
            ops->clear(storage);
            return;
        }
        if (!json.IsArray())
            Mismatch("StartArray", json, type);
        // Without `append` the list has a fixed size: its elements are overwritten in place, and
        // the counts must agree, so 2 items for 3 elements throw before any element changes.
        if (!ops->append) {
            if (json.Size() != ops->size(storage))
                throw JsonException("Expected " + std::to_string(ops->size(storage)) +
                                    " elements but found " + std::to_string(json.Size()) + " while reading " +
                                    std::string(type.FullName()));
            for (std::size_t i = 0; i < json.Size(); ++i)
                ReadValue(json[i], ops->atMutable(storage, i), element);
            return;
        }
        ops->clear(storage);
        for (const auto& item : json.Items())
            ReadValue(item, ops->append(storage), element);
        return;
    }
    case TypeShape::Set: {
        auto* ops = type.AsSet();
        auto& element = type.GenericArgument(0);
        ops->clear(storage);
        if (json.IsNull())
            return;
        if (!json.IsArray())
            Mismatch("StartArray", json, type);
        for (const auto& item : json.Items()) {
            // Each item is read completely before it is inserted, since a set places an element by
            // its value and it must not change afterwards.
            auto temp = element.Create();
            ReadValue(item, temp.get(), element);
            ops->insert(storage, temp.get());
        }
        return;
    }
    case TypeShape::Map: {
        auto* ops = type.AsMap();
        auto& keyType = type.GenericArgument(0);
        auto& valueType = type.GenericArgument(1);
        ops->clear(storage);
        if (json.IsNull())
            return;
        if (!json.IsObject())
            Mismatch("StartObject", json, type);
        // One key object serves all members; ReadKey overwrites it on each pass before `slot` uses
        // it.
        auto key = keyType.Create();
        for (std::size_t i = 0; i < json.Size(); ++i) {
            ReadKey(json.NameAt(i), key.get(), keyType);
            ReadValue(json[i], ops->slot(storage, key.get()), valueType);
        }
        return;
    }
    default:
        break;
    }
    if (type.IsPrimitive()) {
        switch (type.Code()) {
        case TypeCode::Boolean:
            if (json.Kind() != ValueKind::Boolean)
                Mismatch("Boolean", json, type);
            *static_cast<bool*>(storage) = json.AsBoolean();
            return;
        case TypeCode::Char:
            // The size counts bytes, so a single character that takes two bytes in UTF-8, such as
            // "é", is refused.
            if (!json.IsString() || json.AsString().size() != 1)
                Mismatch("String", json, type);
            *static_cast<char*>(storage) = json.AsString()[0];
            return;
        case TypeCode::SByte:
            return ReadInteger<std::int8_t>(json, storage, type);
        case TypeCode::Byte:
            return ReadInteger<std::uint8_t>(json, storage, type);
        case TypeCode::Int16:
            return ReadInteger<std::int16_t>(json, storage, type);
        case TypeCode::UInt16:
            return ReadInteger<std::uint16_t>(json, storage, type);
        case TypeCode::Int32:
            return ReadInteger<std::int32_t>(json, storage, type);
        case TypeCode::UInt32:
            return ReadInteger<std::uint32_t>(json, storage, type);
        case TypeCode::Int64:
            return ReadInteger<std::int64_t>(json, storage, type);
        case TypeCode::UInt64:
            return ReadInteger<std::uint64_t>(json, storage, type);
        case TypeCode::Single:
            if (!json.IsNumber())
                Mismatch("Float", json, type);
            *static_cast<float*>(storage) = static_cast<float>(json.AsDouble());
            return;
        case TypeCode::Double:
            if (!json.IsNumber())
                Mismatch("Float", json, type);
            *static_cast<double*>(storage) = json.AsDouble();
            return;
        case TypeCode::String:
            if (json.IsNull()) {
                static_cast<std::string*>(storage)->clear();
                return;
            }
            if (!json.IsString())
                Mismatch("String", json, type);
            *static_cast<std::string*>(storage) = json.AsString();
            return;
        default:
            throw NotSupportedException("No JSON form for " + std::string(type.FullName()));
        }
    }
    if (json.IsNull()) {
        JsonReadTarget(type, storage).Clear();
        return;
    }
    PopulateMembers(json, storage, type);
}

// Goes through the class's members and not the input's, which is why unknown input names are
// passed over. Members are read one by one, so an exception midway leaves the earlier ones already
// changed.
void JsonSerializer::PopulateMembers(const Value& json, void* instance, const TypeInfo& type) const {
    if (!json.IsObject())
        Mismatch("StartObject", json, type);
    const Plan& plan = PlanFor(type);
    // Shared by all levels: lookups follow the plan's order, the same order in which WritePlain
    // adds members.
    std::size_t hint = 0;
    for (const auto& level : plan.levels) {
        void* self = type.UpcastTo(*level.type, instance);
        for (const MemberInfo* m : level.members) {
            const Value* v = json.Find(m->Name(), &hint);
            if (!v || !m->CanWrite())
                continue;
            if (void* field = m->Address(self)) {
                ReadValue(*v, field, m->Type());
            } else {
                auto temp = m->Type().Create();
                // Starting from the current value lets a partial object update a property: with
                // {w:1, h:2}, the input {"w":5} gives {w:5, h:2}. `Set` runs once, after the read
                // has succeeded.
                if (m->CanRead())
                    m->Get(self, temp.get());
                ReadValue(*v, temp.get(), m->Type());
                m->Set(self, temp.get());
            }
        }
    }
}

std::string JsonSerializer::KeyText(const void* key, const TypeInfo& type) const {
    Value v = WriteValue(key, type);
    if (v.IsString())
        return v.AsString();
    if (v.Kind() == ValueKind::Integer)
        return v.IntegerDigits();
    throw JsonException("A value of " + std::string(type.FullName()) + " cannot be an object member name");
}

void JsonSerializer::ReadKey(const std::string& name, void* key, const TypeInfo& type) const {
    // Undoes KeyText, which turns integers into text. For an enum key, "2" is read as a number and
    // "Red" as a member name; a string key "2" stays a string because its type is not numeric.
    bool numeric = (type.IsEnum() || (type.IsPrimitive() && IsIntegerCode(type.Code()))) && IsDigitText(name);
    if (numeric) {
        // JSON integers have no leading plus, so "+5" becomes "5"; a minus stays.
        std::string digits = name.front() == '+' ? name.substr(1) : name;
        ReadValue(Value::IntegerText(std::move(digits)), key, type);
    } else {
        ReadValue(Value::String(name), key, type);
    }
}

} // namespace runtime::json
