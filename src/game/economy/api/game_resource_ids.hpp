// The economy's string ids: what is counted (`GameResourceId`), what the bank shows once enabled
// (`DisplayTag`) and the bank's sections (`BankCategory`). Each is a value over one non-empty string,
// compared ordinally and case-sensitively; the default value holds no string, hashes to 0 and is what
// JSON null or "" reads as. In JSON an id is a plain string (the default is written as null).
#pragma once

#include "app/configdb/db_entity_id.hpp"

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace game {

namespace detail {
/// `ArgumentNullException` ("id") for an empty text.
void CheckIdText(const std::string& id);
} // namespace detail

template <typename Self>
class StringId {
public:
    /// The default value (no string).
    StringId() = default;
    /// An empty text is an `ArgumentNullException` named "id".
    explicit StringId(std::string id)
        : _id(std::move(id)) {
        detail::CheckIdText(_id);
    }

    bool IsDefault() const { return _id.empty(); }
    const std::string& ToString() const { return _id; }
    bool Equals(std::string_view text) const { return _id == text; }
    /// The string's hash; 0 for the default value.
    std::size_t Hash() const { return _id.empty() ? 0 : std::hash<std::string>{}(_id); }
    /// Ordinal: negative, 0 or positive.
    int CompareTo(const Self& other) const {
        return _id.compare(other._id) < 0 ? -1 : (_id == other._id ? 0 : 1);
    }

    friend bool operator==(const Self& a, const Self& b) { return a._id == b._id; }
    friend std::strong_ordering operator<=>(const Self& a, const Self& b) { return a._id <=> b._id; }

    std::string _id; ///< the registered member read by the id converter
};

struct GameResourceId final : StringId<GameResourceId> {
    using StringId::StringId;

    static const GameResourceId SoftCurrency; ///< "Soft"
    static const GameResourceId HardCurrency; ///< "Hard"
    static const GameResourceId Lives;        ///< "Lives"

    /// The configuration id with the same string; the default value is an `ArgumentNullException`.
    app::DbEntityId ToDbEntity() const;
};

struct DisplayTag final : StringId<DisplayTag> {
    using StringId::StringId;

    static const DisplayTag StarterPack; ///< "StarterPack"
    static const DisplayTag VideoBonus;  ///< "VideoBonus"
    static const DisplayTag DailyBonus;  ///< "DailyBonus"
};

struct BankCategory final : StringId<BankCategory> {
    using StringId::StringId;

    static const BankCategory Hard; ///< "Hard"
    static const BankCategory Pack; ///< "Pack"
};

} // namespace game

template <>
struct std::hash<game::GameResourceId> {
    std::size_t operator()(const game::GameResourceId& id) const noexcept { return id.Hash(); }
};
template <>
struct std::hash<game::DisplayTag> {
    std::size_t operator()(const game::DisplayTag& id) const noexcept { return id.Hash(); }
};
template <>
struct std::hash<game::BankCategory> {
    std::size_t operator()(const game::BankCategory& id) const noexcept { return id.Hash(); }
};
