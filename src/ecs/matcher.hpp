// A matcher selects entities by the component indices they hold: all of one list, any of a second,
// none of a third (an absent list imposes nothing). Matchers are values; contexts keep one group per
// equal matcher, so equality and hash decide which groups are shared. Extending a matcher (`WithAnyOf`,
// `NoneOf`) returns a new one and leaves the original, which may already key a group, as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ecs {

class Entity;

class Matcher {
public:
    using Names = std::shared_ptr<const std::vector<std::string>>;

    /// No lists: matches every entity.
    Matcher() = default;

    /// The all-of (or any-of) list becomes the distinct indices, sorted.
    static Matcher AllOf(std::vector<int> indices);
    static Matcher AnyOf(std::vector<int> indices);
    /// From single-index matchers (their one index each, in order); the first one with names lends
    /// them. A matcher naming other than one index is a `MatcherException`.
    static Matcher AllOf(std::span<const Matcher> matchers);
    static Matcher AnyOf(std::span<const Matcher> matchers);

    /// A copy with the any-of (none-of) list replaced.
    Matcher WithAnyOf(std::vector<int> indices) const;
    Matcher WithAnyOf(std::span<const Matcher> matchers) const;
    Matcher NoneOf(std::vector<int> indices) const;
    Matcher NoneOf(std::span<const Matcher> matchers) const;

    /// Null when the list is absent.
    const std::vector<int>* allOfIndices() const { return _allOf ? &*_allOf : nullptr; }
    const std::vector<int>* anyOfIndices() const { return _anyOf ? &*_anyOf : nullptr; }
    const std::vector<int>* noneOfIndices() const { return _noneOf ? &*_noneOf : nullptr; }
    /// Every index the matcher names, distinct and sorted.
    const std::vector<int>& indices() const;

    bool Matches(const Entity& entity) const;

    const Names& componentNames() const { return _componentNames; }
    /// Names used by the text form only.
    void SetComponentNames(Names names);

    std::uint32_t Hash() const;
    friend bool operator==(const Matcher& a, const Matcher& b);

    /// "AllOf(A, B).AnyOf(C).NoneOf(D)", with names when known, else index numbers.
    const std::string& ToString() const;

private:
    static std::vector<int> DistinctIndices(const std::vector<int>& indices);
    static std::vector<int> MergeIndices(std::span<const Matcher> matchers);
    static Names FirstNames(std::span<const Matcher> matchers);
    void DropCaches();

    Names _componentNames;
    std::optional<std::vector<int>> _allOf;
    std::optional<std::vector<int>> _anyOf;
    std::optional<std::vector<int>> _noneOf;
    mutable std::optional<std::vector<int>> _indices;
    mutable std::optional<std::uint32_t> _hash;
    mutable std::optional<std::string> _toStringCache;
};

using IMatcher = Matcher;

struct MatcherHash {
    std::size_t operator()(const Matcher& m) const { return m.Hash(); }
};

} // namespace ecs
