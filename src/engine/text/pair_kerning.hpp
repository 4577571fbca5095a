// Pair kerning read from an OpenType positioning table: the pair-adjustment lookups (single pairs and
// glyph classes, also behind extension lookups) that the "kern" feature lists. Malformed or truncated
// tables give no kerning rather than an error.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class PairKerning {
public:
    PairKerning() = default;
    /// Takes a copy of the raw table bytes.
    explicit PairKerning(std::vector<std::uint8_t> table);

    bool Empty() const { return _subtables.empty(); }
    /// The advance adjustment of `left` when followed by `right`, in font units.
    int Adjustment(unsigned left, unsigned right) const;

private:
    int SubtableAdjustment(std::uint32_t at, unsigned left, unsigned right, bool& matched) const;

    struct Subtable {
        int lookup;
        std::uint32_t offset;
    };
    std::vector<std::uint8_t> _data;
    std::vector<Subtable> _subtables; ///< pair-adjustment subtables in lookup order
};

} // namespace engine
