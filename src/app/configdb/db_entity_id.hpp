// The id of every configuration entity: a non-empty string compared ordinally, or Empty (no id).
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace app {

struct DbEntityId {
    /// Empty.
    DbEntityId() = default;
    /// An empty text is an `ArgumentNullException` ("id").
    explicit DbEntityId(std::string id);
    static DbEntityId FromString(std::string id) { return DbEntityId(std::move(id)); }

    static const DbEntityId Empty;
    /// "$_single", the id of the row of a one-row table.
    static const DbEntityId Single;

    bool IsEmpty() const { return _id.empty(); }
    const std::string& ToString() const { return _id; }
    bool Equals(std::string_view text) const { return _id == text; }
    /// Case ignored (ASCII letters).
    bool EqualsIgnoreCase(const DbEntityId& other) const;
    std::size_t Hash() const;

    friend bool operator==(const DbEntityId&, const DbEntityId&) = default;
    /// Ordinal order; Empty first.
    friend std::strong_ordering operator<=>(const DbEntityId& a, const DbEntityId& b) {
        return a._id <=> b._id;
    }

    std::string _id; ///< the registered member read by the id converter
};

} // namespace app

template <>
struct std::hash<app::DbEntityId> {
    std::size_t operator()(const app::DbEntityId& id) const noexcept { return id.Hash(); }
};
