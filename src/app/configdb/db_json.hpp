// The JSON form of configuration tables.
//
// Rows: only members marked `DataMember`, `JsonProperty` or `JsonRequired` that can be written take
// part: fields first, then properties, each the class's own before its bases'. A key is the mark's
// name or the member's; reading matches a key exactly, then ignoring case, and skips unknown keys and
// nulls. A failing member is reported as "[Class.key] message".
//
// Tables: {"$type": type key, "$value": [rows]}, taken by position (the names are not read). The type
// key is the last two dot-separated parts of the entity class's registered name.
#pragma once

#include "runtime/json/converter.hpp"
#include "runtime/json/serializer.hpp"

#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace runtime {
class MemberInfo;
}

namespace foundation {
class TypeKeyTable;
}

namespace app {

class IDbCollection;

/// The table members of each class, cached per class.
class DbContractResolver {
public:
    struct Member {
        std::string key;
        const runtime::MemberInfo* member;
    };
    const std::vector<Member>& MembersOf(const runtime::TypeInfo& type) const;

private:
    mutable std::mutex _mutex;
    mutable std::unordered_map<const runtime::TypeInfo*, std::vector<Member>> _cache; // lookup only
};

/// Reads and writes every class with table members in that form (nested objects included).
class DbRowConverter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;

    /// Reads the members of `json` into `object`, an instance of `type`.
    void ReadMembers(const runtime::json::Value& json, void* object, const runtime::TypeInfo& type,
                     const runtime::json::JsonSerializer& serializer) const;

private:
    DbContractResolver _resolver;
};

namespace DbCollectionConverter {

/// A table, or null for a JSON null. "StartObject required but found {token}", "Cannot detect class
/// from Json '{key}'", a "$value" that is not an array, or anything after it are `JsonException`s.
std::shared_ptr<IDbCollection> ReadJson(const runtime::json::Value& json,
                                        const runtime::json::JsonSerializer& serializer);
runtime::json::Value WriteJson(const IDbCollection& table, const runtime::json::JsonSerializer& serializer);

} // namespace DbCollectionConverter

namespace JsonDbConfig {

/// Indented, nulls omitted, table members only.
runtime::json::JsonSerializerSettings Settings();

} // namespace JsonDbConfig

} // namespace app
