// The key under which entity systems are registered ("Location.Logic").
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace app {

class FeatureId {
public:
    /// No id (hash 0); only for storage.
    FeatureId() = default;
    /// An empty text is an `ArgumentNullException` ("id").
    explicit FeatureId(std::string id);

    const std::string& ToString() const { return _id; }
    bool Equals(std::string_view other) const { return _id == other; }

    friend bool operator==(const FeatureId&, const FeatureId&) = default;
    /// Ordinal (bytewise) order.
    friend std::strong_ordering operator<=>(const FeatureId& a, const FeatureId& b) {
        return a._id <=> b._id;
    }

    std::size_t Hash() const;

private:
    std::string _id;
};

} // namespace app

template <>
struct std::hash<app::FeatureId> {
    std::size_t operator()(const app::FeatureId& id) const noexcept { return id.Hash(); }
};
