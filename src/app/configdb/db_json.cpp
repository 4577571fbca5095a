/*
 * Turns configuration rows and tables into JSON and back by reflection. The resolver picks the
 * marked members of a class once and caches them; the row converter walks that list and hands each
 * member's value to the serializer, which deals with nested types. Reading a table finds the
 * entity class from the type key, then creates and fills each row directly, while writing sends
 * the rows through the serializer and so takes their form from the converters it was given.
 */
#include "app/configdb/db_json.hpp"

#include "app/configdb/db_collection.hpp"
#include "app/configdb/db_marks.hpp"
#include "foundation/json/abstract_converter.hpp"
#include "foundation/types/reflection_extensions.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/value.hpp"
#include "runtime/text/ascii.hpp"
#include "runtime/types/type_registry.hpp"

namespace app {

using runtime::JsonException;
using runtime::TypeInfo;
using runtime::json::Value;

namespace {

// JsonProperty is asked first, so its name wins over the other marks; an empty name falls back to
// the member's own. The result points into the registered member or its attribute, and null means
// the member is unmarked.
const std::string* MarkedKey(const runtime::MemberInfo& m) {
    static const std::string none;
    if (const auto* p = m.GetAttribute<JsonProperty>())
        return p->Name.empty() ? &m.Name() : &p->Name;
    if (m.HasAttribute<DataMember>() || m.HasAttribute<JsonRequired>())
        return &m.Name();
    return nullptr;
}

} // namespace

// The returned reference stays good after the lock is released: entries are never erased or
// changed once added, and an unordered_map keeps its elements in place when it rehashes.
const std::vector<DbContractResolver::Member>& DbContractResolver::MembersOf(const TypeInfo& type) const {
    std::lock_guard lock(_mutex);
    if (_cache.empty())
        _cache.reserve(32);
    if (auto it = _cache.find(&type); it != _cache.end())
        return it->second;
    std::vector<Member> members;
    if (type.Kind() == runtime::TypeKind::Class || type.Kind() == runtime::TypeKind::Struct)
        for (const runtime::MemberInfo* m :
             foundation::ReflectionExtensions::GetInstanceFieldsAndProperties(&type, true)) {
            // One list serves both directions, so a member must be readable as well as writable.
            // Calculated overrides any other mark.
            if (m->IsStatic() || !m->CanWrite() || !m->CanRead() || m->HasAttribute<Calculated>())
                continue;
            if (const std::string* key = MarkedKey(*m))
                members.push_back({*key, m});
        }
    return _cache.emplace(&type, std::move(members)).first->second;
}

// Declines classes without marked members, and every type that is neither class nor struct, whose
// list stays empty.
bool DbRowConverter::CanConvert(const TypeInfo& type) const {
    return !_resolver.MembersOf(type).empty();
}

Value DbRowConverter::Write(const void* value, const TypeInfo& type,
                            const runtime::json::JsonSerializer& serializer) const {
    Value object = Value::Object();
    for (const auto& [key, member] : _resolver.MembersOf(type)) {
        // A member is reached through the class that declares it, so the pointer is first moved to
        // that base, which may lie at another address.
        const void* owner = type.UpcastTo(member->DeclaringType(), const_cast<void*>(value));
        Value written;
        if (member->IsField()) {
            written = serializer.WriteValue(member->Address(owner), member->Type());
        } else {
            // A property is reached through its getter, so its value passes through a temporary of
            // its type.
            auto temp = member->Type().Create();
            member->Get(owner, temp.get());
            written = serializer.WriteValue(temp.get(), member->Type());
        }
        // Nulls are dropped here whatever the serializer's settings say; reading treats an absent
        // key and a null alike.
        if (!written.IsNull())
            object.Add(key, std::move(written));
    }
    return object;
}

void DbRowConverter::Read(const Value& json, const runtime::json::JsonReadTarget& target,
                          const runtime::json::JsonSerializer& serializer) const {
    if (json.IsNull()) {
        target.Clear();
        return;
    }
    ReadMembers(json, target.Storage(), target.Type(), serializer);
}

// Fills an existing object without resetting it: a member whose key is absent or null keeps its
// value, and a failure leaves the members read before it set.
void DbRowConverter::ReadMembers(const Value& json, void* object, const TypeInfo& type,
                                 const runtime::json::JsonSerializer& serializer) const {
    if (!json.IsObject())
        throw JsonException("[" + std::string(type.Name()) + "] StartObject required but found " +
                            std::string(runtime::json::TokenName(json.Kind())));
    const auto& members = _resolver.MembersOf(type);
    for (std::size_t i = 0; i < json.Size(); ++i) {
        const std::string& key = json.NameAt(i);
        const Value& value = json.Items()[i];
        const DbContractResolver::Member* hit = nullptr;
        for (const auto& m : members)
            if (m.key == key) {
                hit = &m;
                break;
            }
        // Runs only when no key matches exactly. With members "id" and "ID", the key "ID" reaches
        // the second, while "Id" takes whichever comes first in the list.
        if (!hit)
            for (const auto& m : members)
                if (runtime::Ascii::EqualsIgnoreCase(m.key, key)) {
                    hit = &m;
                    break;
                }
        if (!hit || value.IsNull())
            continue;
        const runtime::MemberInfo& member = *hit->member;
        try {
            void* owner = type.UpcastTo(member.DeclaringType(), object);
            if (member.IsField()) {
                serializer.ReadValue(value, member.Address(owner), member.Type());
            } else {
                auto temp = member.Type().Create();
                serializer.ReadValue(value, temp.get(), member.Type());
                member.Set(owner, temp.get());
            }
        } catch (const std::exception& e) {
            throw JsonException("[" + std::string(type.Name()) + "." + key + "] " + e.what(),
                                std::current_exception());
        }
    }
}

namespace DbCollectionConverter {

std::shared_ptr<IDbCollection> ReadJson(const Value& json, const runtime::json::JsonSerializer& serializer) {
    if (json.IsNull())
        return nullptr;
    if (!json.IsObject())
        throw JsonException("StartObject required but found " +
                            std::string(runtime::json::TokenName(json.Kind())));
    if (json.Size() < 1 || !json.Items()[0].IsString())
        throw JsonException("The table's first member must be the type key string");
    const std::string& key = json.Items()[0].AsString();
    auto& registry = serializer.Registry();
    const TypeInfo& entity = registry.Get<IDbEntity>();
    const foundation::TypeKeyTable keys(entity);
    const TypeInfo* type = keys.GetType(key);
    if (!type)
        throw JsonException("Cannot detect class from Json '" + key + "'");
    if (json.Size() < 2 || !json.Items()[1].IsArray())
        throw JsonException(
            "The rows of table '" + key + "' must be an array but found " +
            std::string(json.Size() < 2 ? "nothing" : runtime::json::TokenName(json.Items()[1].Kind())));
    if (json.Size() > 2)
        throw JsonException("Unexpected member '" + json.NameAt(2) + "' after the rows of table '" + key +
                            "'");

    // This converter and its member cache last for one table; nested objects go through the
    // converters of the serializer.
    DbRowConverter rows;
    const Value& array = json.Items()[1];
    std::vector<std::shared_ptr<IDbEntity>> items;
    items.reserve(array.Size());
    for (std::size_t i = 0; i < array.Size(); ++i) {
        try {
            auto object = type->Create();
            // A null row fails here, because ReadMembers demands an object where Read would accept
            // a null.
            rows.ReadMembers(array[i], object.get(), *type, serializer);
            auto* row = static_cast<IDbEntity*>(type->UpcastTo(entity, object.get()));
            // The pointer shares ownership of the whole object but points at its IDbEntity part,
            // so the object is still released as the class it was created as.
            items.push_back(std::shared_ptr<IDbEntity>(object, row));
        } catch (const std::exception& e) {
            throw JsonException("row " + std::to_string(i) + ": " + e.what(), std::current_exception());
        }
    }
    return std::make_shared<DbCollection>(*type, std::move(items));
}

Value WriteJson(const IDbCollection& table, const runtime::json::JsonSerializer& serializer) {
    auto& registry = serializer.Registry();
    const TypeInfo& entity = registry.Get<IDbEntity>();
    Value object = Value::Object();
    // The type key must be added before the rows, because ReadJson takes both by position.
    object.Add("$type", Value::String(foundation::TypeKeyTable(entity).WriteType(table.EntityType())));
    Value rows = Value::Array();
    for (const auto& row : table.GetItems()) {
        const IDbEntity& entry = *row;
        // A row may be of a class derived from the table's, so its run-time class is looked up;
        // the cast to void gives the matching address of the complete object.
        const TypeInfo* own = registry.Find(typeid(entry));
        rows.Append(
            serializer.WriteValue(dynamic_cast<const void*>(row.get()), own ? *own : table.EntityType()));
    }
    object.Add("$value", std::move(rows));
    return object;
}

} // namespace DbCollectionConverter

namespace JsonDbConfig {

runtime::json::JsonSerializerSettings Settings() {
    runtime::json::JsonSerializerSettings settings;
    settings.formatting = runtime::json::Formatting::Indented;
    settings.omitNullMembers = true;
    // Copies of these settings share this one converter and so its member cache.
    settings.converters.push_back(std::make_shared<DbRowConverter>());
    return settings;
}

} // namespace JsonDbConfig

} // namespace app
