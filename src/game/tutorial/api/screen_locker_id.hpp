// The name of one holder of the input lock. Holders keep theirs as a constant of their own class.
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace game {

class ScreenLockerId {
public:
    /// The default value is empty; only a default value is.
    ScreenLockerId() = default;
    /// An empty text is an `ArgumentException` naming "id".
    explicit ScreenLockerId(std::string id);

    const std::string& ToString() const { return _id; }
    /// The text's hash; 0 for a default value.
    std::size_t GetHashCode() const;
    /// Ordinal comparison of the texts.
    int CompareTo(const ScreenLockerId& other) const;

    friend bool operator==(const ScreenLockerId&, const ScreenLockerId&) = default;
    friend std::strong_ordering operator<=>(const ScreenLockerId& a, const ScreenLockerId& b) {
        return a._id <=> b._id;
    }

private:
    std::string _id;
};

} // namespace game

template <>
struct std::hash<game::ScreenLockerId> {
    std::size_t operator()(const game::ScreenLockerId& id) const noexcept { return id.GetHashCode(); }
};
