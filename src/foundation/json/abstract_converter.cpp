/*
 * Saves and restores objects of abstract types as JSON envelopes that pair a type key with the
 * object's members. `TypeKeyTable` is filled once, in its constructor, with the concrete types
 * assignable to a base and the former names declared on them. Writing looks up the key by type;
 * reading turns the key back into a type, creates an instance, fills it and hands it to the
 * target. A key is the last two dotted parts of the full name, so types may move between outer
 * namespaces without breaking saved data.
 */
#include "foundation/json/abstract_converter.hpp"

#include "foundation/types/types.hpp"
#include "runtime/errors.hpp"

namespace foundation {

using runtime::TypeInfo;
using runtime::json::Value;

// "A.B.C" gives "B.C", while "B.C" and "C" come back whole. The result is a view into `fullName`
// and must not outlive its characters. A sole dot at position 0 returns early, because `last - 1`
// would wrap around.
std::string_view TypeKeyOf(std::string_view fullName) {
    auto last = fullName.rfind('.');
    if (last == std::string_view::npos || last == 0)
        return fullName;
    auto previous = fullName.rfind('.', last - 1);
    return previous == std::string_view::npos ? fullName : fullName.substr(previous + 1);
}

TypeKeyTable::TypeKeyTable(const TypeInfo& base) {
    _name2Type.reserve(8);
    _type2Name.reserve(8);
    _name2TypeAlias.reserve(8);
    auto classes = Types::EnumerateAll(
        base.Registry(), [&](const TypeInfo& t) { return !t.IsAbstract() && t.IsAssignableTo(base); });
    for (const TypeInfo* type : classes) {
        std::string key(TypeKeyOf(type->FullName()));
        // Two types that differ only in their outer namespace, such as "A.X.Foo" and "B.X.Foo",
        // share the key "X.Foo" and could not be told apart on reading, so construction fails.
        if (_name2Type.contains(key))
            throw runtime::TypeLoadException(key + ": All type names derived from '" +
                                             std::string(base.FullName()) +
                                             "' must be unique for use with DefaultTypeResolver<>!");
        _name2Type.emplace(key, type);
        _type2Name.emplace(type, key);
        auto* renamed = type->GetAttribute<JsonAbstractRenamedAttribute>(false);
        if (!renamed)
            continue;
        std::string alias = renamed->OldClassName;
        // An alias without a dot takes the part before the class name from the current type: for
        // "A.B.C" `last` is 3 and `previous` is 1, so the owner is "B" and the alias "Old" becomes
        // "B.Old". An alias with a dot is used as written.
        if (alias.find('.') == std::string::npos) {
            std::string_view full = type->FullName();
            auto last = full.rfind('.');
            std::string_view owner = full;
            if (last != std::string_view::npos) {
                auto previous = full.rfind('.', last == 0 ? 0 : last - 1);
                owner = previous == std::string_view::npos || last == 0
                            ? full.substr(0, last)
                            : full.substr(previous + 1, last - previous - 1);
            }
            alias = std::string(owner) + "." + alias;
        }
        if (auto it = _name2TypeAlias.find(alias); it != _name2TypeAlias.end())
            throw runtime::TypeLoadException(key + ": class name '" + alias +
                                             "' already used as alias for class " +
                                             std::string(it->second->FullName()));
        _name2TypeAlias.emplace(alias, type);
    }
}

const TypeInfo* TypeKeyTable::GetType(std::string_view loadedTypeName) const {
    std::string exact(loadedTypeName);
    std::string cut(TypeKeyOf(loadedTypeName));
    // Current names are searched before aliases, so a class that now bears another's old name
    // wins. In each table the full text is tried before its shortened key, which lets a longer
    // saved name still match.
    for (auto* table : {&_name2Type, &_name2TypeAlias}) {
        if (auto it = table->find(exact); it != table->end())
            return it->second;
        if (auto it = table->find(cut); it != table->end())
            return it->second;
    }
    return nullptr;
}

// Gives the current key and not an alias, so data read under an old name is saved under the new
// one. Types outside the table, abstract ones included, throw.
std::string TypeKeyTable::WriteType(const TypeInfo& t) const {
    auto it = _type2Name.find(&t);
    if (it == _type2Name.end())
        throw runtime::JsonException("Cannot resolve className '" + std::string(t.FullName()) +
                                     "' while writing JSON");
    return it->second;
}

Value detail::WriteEnvelope(const IJsonAbstractTypeResolver& resolver, const void* value,
                            const TypeInfo& type, const runtime::json::JsonSerializer& serializer) {
    std::string key = resolver.WriteType(type);
    Value envelope = Value::Object();
    // The type key must be added first, because `ReadEnvelope` takes the two members by position
    // and does not check their names.
    envelope.Add("t", Value::String(std::move(key)));
    envelope.Add("v", serializer.WritePlain(value, type));
    return envelope;
}

void detail::ReadEnvelope(const IJsonAbstractTypeResolver& resolver, const Value& json,
                          const runtime::json::JsonReadTarget& target,
                          const runtime::json::JsonSerializer& serializer) {
    if (json.IsNull()) {
        target.Clear();
        return;
    }
    if (!json.IsObject())
        throw runtime::JsonException("StartObject required but found " + std::string(TokenName(json.Kind())));
    if (json.Size() != 2)
        throw runtime::JsonException("An envelope of " + std::string(target.Type().FullName()) +
                                     " must have exactly two members, a type key and an object, but has " +
                                     std::to_string(json.Size()));
    const Value& key = json[0];
    if (key.IsNull())
        throw runtime::ArgumentNullException("loadedTypeName");
    if (!key.IsString())
        throw runtime::JsonException("Expected String but found " + std::string(TokenName(key.Kind())) +
                                     " while reading the type key of " +
                                     std::string(target.Type().FullName()));
    const TypeInfo* concrete = resolver.GetType(key.AsString());
    // An unknown type key is not an error: the target is cleared and the second member is left
    // unread.
    if (!concrete) {
        target.Clear();
        return;
    }
    auto object = concrete->Create();
    // The target is assigned only after the members are filled, so an exception while filling
    // leaves it without a half-read object.
    serializer.PopulateMembers(json[1], object.get(), *concrete);
    target.Assign(std::move(object), *concrete);
}

} // namespace foundation
