/*
 * Builds matchers from component indices, tests entities against them, and derives an index list,
 * a hash and a text that are worked out on first request and kept in mutable members. The
 * factories and extenders pass their indices through `DistinctIndices`, so the stored lists are
 * sorted and free of duplicates, which equality relies on. The extenders copy the matcher, replace
 * one list and call `DropCaches`, since the copy carries its source's cached values. Filling the
 * caches takes no lock and scratch containers come from the shared `EcsCache`, so calls belong on
 * the frame thread.
 */
#include "ecs/matcher.hpp"

#include "ecs/entity.hpp"
#include "ecs/errors.hpp"
#include "ecs/object_cache.hpp"

#include <algorithm>

namespace ecs {

// The set removes duplicates but iterates in no defined order, so the sort is what makes {5, 2, 5}
// and {2, 5} both come out as {2, 5}. The borrowed set goes back to the cache, which clears it for
// the next caller.
std::vector<int> Matcher::DistinctIndices(const std::vector<int>& indices) {
    auto set = EcsCache::GetIntHashSet();
    set.insert(indices.begin(), indices.end());
    std::vector<int> out(set.begin(), set.end());
    std::sort(out.begin(), out.end());
    EcsCache::PushIntHashSet(std::move(set));
    return out;
}

std::vector<int> Matcher::MergeIndices(std::span<const Matcher> matchers) {
    std::vector<int> out;
    out.reserve(matchers.size());
    for (const auto& m : matchers) {
        // Counts the distinct indices of the three lists together: a matcher with 3 in both its
        // all-of and none-of lists passes as index 3, while one with no index or with two throws.
        const auto& idx = m.indices();
        if (idx.size() != 1)
            throw MatcherException(static_cast<int>(idx.size()));
        out.push_back(idx[0]);
    }
    return out;
}

Matcher::Names Matcher::FirstNames(std::span<const Matcher> matchers) {
    for (const auto& m : matchers)
        if (m._componentNames)
            return m._componentNames;
    return nullptr;
}

Matcher Matcher::AllOf(std::vector<int> indices) {
    Matcher m;
    m._allOf = DistinctIndices(indices);
    return m;
}

Matcher Matcher::AnyOf(std::vector<int> indices) {
    Matcher m;
    m._anyOf = DistinctIndices(indices);
    return m;
}

Matcher Matcher::AllOf(std::span<const Matcher> matchers) {
    Matcher m = AllOf(MergeIndices(matchers));
    m._componentNames = FirstNames(matchers);
    return m;
}

Matcher Matcher::AnyOf(std::span<const Matcher> matchers) {
    Matcher m = AnyOf(MergeIndices(matchers));
    m._componentNames = FirstNames(matchers);
    return m;
}

Matcher Matcher::WithAnyOf(std::vector<int> indices) const {
    Matcher m = *this;
    m._anyOf = DistinctIndices(indices);
    m.DropCaches();
    return m;
}

// Names held by the given matchers are not taken over; the result keeps those of this matcher.
Matcher Matcher::WithAnyOf(std::span<const Matcher> matchers) const {
    return WithAnyOf(MergeIndices(matchers));
}

Matcher Matcher::NoneOf(std::vector<int> indices) const {
    Matcher m = *this;
    m._noneOf = DistinctIndices(indices);
    m.DropCaches();
    return m;
}

Matcher Matcher::NoneOf(std::span<const Matcher> matchers) const {
    return NoneOf(MergeIndices(matchers));
}

void Matcher::DropCaches() {
    _indices.reset();
    _hash.reset();
    _toStringCache.reset();
}

void Matcher::SetComponentNames(Names names) {
    _componentNames = std::move(names);
    // Names enter neither the index list nor the hash, so those two caches stay valid.
    _toStringCache.reset();
}

const std::vector<int>& Matcher::indices() const {
    if (!_indices) {
        auto all = EcsCache::GetIntList();
        for (const auto* list : {allOfIndices(), anyOfIndices(), noneOfIndices()})
            if (list)
                all.insert(all.end(), list->begin(), list->end());
        _indices = DistinctIndices(all);
        EcsCache::PushIntList(std::move(all));
    }
    return *_indices;
}

bool Matcher::Matches(const Entity& entity) const {
    if (_allOf && !entity.HasComponents(*_allOf))
        return false;
    if (_anyOf && !entity.HasAnyComponent(*_anyOf))
        return false;
    if (_noneOf && entity.HasAnyComponent(*_noneOf))
        return false;
    return true;
}

std::uint32_t Matcher::Hash() const {
    if (!_hash) {
        std::uint32_t hash = 0x4D415443u; // fixed start value of this class
        // For an all-of list {1, 2}, 1*3 ^ 2*3 is 5, and folding in the size, 2*53 = 106, gives
        // 111, which is XORed into the start value. The separate factors make the same index count
        // differently in each list.
        auto fold = [&hash](const std::optional<std::vector<int>>& list, std::uint32_t f, std::uint32_t g) {
            if (!list)
                return;
            for (int i : *list)
                hash ^= static_cast<std::uint32_t>(i) * f;
            hash ^= static_cast<std::uint32_t>(list->size()) * g;
        };
        fold(_allOf, 3, 53);
        fold(_anyOf, 307, 367);
        fold(_noneOf, 647, 683);
        _hash = hash;
    }
    return *_hash;
}

bool operator==(const Matcher& a, const Matcher& b) {
    // Unequal hashes spare the list comparison; equal ones may collide, so the lists decide. An
    // absent and an empty list hash alike but compare unequal.
    return a.Hash() == b.Hash() && a._allOf == b._allOf && a._anyOf == b._anyOf && a._noneOf == b._noneOf;
}

const std::string& Matcher::ToString() const {
    if (!_toStringCache) {
        std::string s;
        auto part = [&](const char* prefix, const std::vector<int>& list) {
            s += prefix;
            s += "(";
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (i > 0)
                    s += ", ";
                if (_componentNames) {
                    // A negative index becomes a huge unsigned value, so the one range check below
                    // catches it too.
                    auto at = static_cast<std::size_t>(list[i]);
                    if (at >= _componentNames->size())
                        throw runtime::IndexOutOfRangeException();
                    s += (*_componentNames)[at];
                } else {
                    s += std::to_string(list[i]);
                }
            }
            s += ")";
        };
        if (_allOf)
            part("AllOf", *_allOf);
        if (_anyOf)
            part(_allOf ? ".AnyOf" : "AnyOf", *_anyOf);
        if (_noneOf)
            part(".NoneOf", *_noneOf);
        _toStringCache = std::move(s);
    }
    return *_toStringCache;
}

} // namespace ecs
