/*
 * Finds the pair-adjustment subtables once, in the constructor, and keeps their byte offsets into
 * `_data`; `Adjustment` then decodes them for each query through `SubtableAdjustment`. All reads
 * go through `Reader`, which takes big-endian values and gives 0 beyond the end, so damaged
 * offsets end in "no match" or a zero value. Offsets rather than pointers are stored, so they stay
 * valid when the object is copied or moved.
 */
#include "engine/text/pair_kerning.hpp"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr std::uint16_t PairAdjustment = 2;
constexpr std::uint16_t Extension = 9;
constexpr std::uint16_t XAdvance = 0x0004;

// Holds a reference to the bytes, so it must not outlive the vector; the callers here make one per
// call.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& data)
        : _data(data) {}

    bool Has(std::uint32_t at, std::uint32_t bytes) const {
        // Compares by subtraction because `at + bytes` could wrap in 32 bits and make a far offset
        // look valid.
        return at <= _data.size() && bytes <= _data.size() - at;
    }
    std::uint16_t U16(std::uint32_t at) const {
        // A count read beyond the end becomes 0, so the loop it controls doesn't run.
        if (!Has(at, 2))
            return 0;
        return static_cast<std::uint16_t>(_data[at] << 8 | _data[at + 1]);
    }
    std::int16_t S16(std::uint32_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::uint32_t at) const { return std::uint32_t{U16(at)} << 16 | U16(at + 2); }

    /// Index of `glyph` in a coverage table, or -1.
    int Coverage(std::uint32_t at, unsigned glyph) const {
        const auto format = U16(at);
        const auto count = U16(at + 2);
        // Both formats are binary searched and so rely on entries sorted by glyph. An empty table
        // starts with hi = -1 and gives -1.
        int lo = 0, hi = int{count} - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (format == 1) {
                const unsigned g = U16(at + 4 + 2 * mid);
                if (g == glyph)
                    return mid;
                if (g < glyph)
                    lo = mid + 1;
                else
                    hi = mid - 1;
            } else if (format == 2) {
                // A range record holds first glyph, last glyph and the index of the first. With a
                // range 10 to 20 whose index starts at 5, glyph 13 gives 5 + 3 = 8.
                const std::uint32_t record = at + 4 + 6 * mid;
                const unsigned start = U16(record), end = U16(record + 2);
                if (glyph < start)
                    hi = mid - 1;
                else if (glyph > end)
                    lo = mid + 1;
                else
                    return U16(record + 4) + static_cast<int>(glyph - start);
            } else {
                return -1;
            }
        }
        return -1;
    }

    /// The class of `glyph` in a class definition table (0 when it has none).
    unsigned ClassOf(std::uint32_t at, unsigned glyph) const {
        const auto format = U16(at);
        if (format == 1) {
            // One class per glyph from `start` on: with start 30 and count 4, glyph 32 reads entry
            // 2, at `at + 10`.
            const unsigned start = U16(at + 2), count = U16(at + 4);
            return glyph >= start && glyph < start + count ? U16(at + 6 + 2 * (glyph - start)) : 0;
        }
        if (format != 2)
            return 0;
        int lo = 0, hi = int{U16(at + 2)} - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const std::uint32_t record = at + 4 + 6 * mid;
            if (glyph < U16(record))
                hi = mid - 1;
            else if (glyph > U16(record + 2))
                lo = mid + 1;
            else
                return U16(record + 4);
        }
        return 0;
    }

private:
    const std::vector<std::uint8_t>& _data;
};

/// The x advance of a value record, which starts at `at` and has the fields of `format`.
int XAdvanceOf(const Reader& r, std::uint32_t at, std::uint16_t format) {
    if (!(format & XAdvance))
        return 0;
    // Each set format bit adds a two-byte field, in bit order, so the fields before the advance
    // are counted from the lower bits. Format 0x0004 reads at `at`; 0x0005 has one field ahead and
    // reads at `at + 2`.
    return r.S16(at + 2 * std::popcount(static_cast<unsigned>(format & (XAdvance - 1))));
}

} // namespace

PairKerning::PairKerning(std::vector<std::uint8_t> table)
    : _data(std::move(table)) {
    const Reader r(_data);
    // A short table or another major version leaves `_subtables` empty, and each adjustment is
    // then 0.
    if (!r.Has(0, 10) || r.U16(0) != 1)
        return;
    const std::uint32_t features = r.U16(6), lookups = r.U16(8);
    std::vector<std::uint16_t> indices;
    const auto featureCount = r.U16(features);
    // Every "kern" feature is taken, whichever script or language refers to it.
    for (std::uint32_t i = 0; i < featureCount; ++i) {
        const std::uint32_t record = features + 2 + 6 * i;
        if (!r.Has(record, 6) || r.U32(record) != 0x6B65726E) // "kern"
            continue;
        const std::uint32_t feature = features + r.U16(record + 4);
        const auto count = r.U16(feature + 2);
        for (std::uint32_t k = 0; k < count; ++k)
            indices.push_back(r.U16(feature + 4 + 2 * k));
    }
    // Sorting puts lookups in index order and keeps each one's subtables adjacent, which the
    // single `done` value in `Adjustment` depends on. Features listing {5, 3} and {3} become 3, 5.
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());

    const auto lookupCount = r.U16(lookups);
    for (const auto index : indices) {
        if (index >= lookupCount)
            continue;
        // Offsets are relative to the enclosing structure: a lookup to the lookup list, a subtable
        // to its lookup.
        const std::uint32_t lookup = lookups + r.U16(lookups + 2 + 2 * index);
        const auto type = r.U16(lookup);
        const auto subtables = r.U16(lookup + 4);
        for (std::uint32_t s = 0; s < subtables; ++s) {
            std::uint32_t subtable = lookup + r.U16(lookup + 6 + 2 * s);
            // An extension subtable names the real type and a 32-bit offset counted from itself:
            // at 400 with offset 70000, the pair data starts at 70400.
            if (type == Extension) {
                if (r.U16(subtable + 2) != PairAdjustment)
                    continue;
                subtable += r.U32(subtable + 4);
            } else if (type != PairAdjustment) {
                continue;
            }
            if (r.Has(subtable, 10))
                _subtables.push_back({index, subtable});
        }
    }
}

int PairKerning::Adjustment(unsigned left, unsigned right) const {
    // Within one lookup the first subtable that matches wins; the lookups add up.
    int total = 0;
    // Lookup indices are never negative, so -1 skips nothing at first.
    int done = -1;
    for (const auto& subtable : _subtables) {
        if (subtable.lookup == done)
            continue;
        bool matched = false;
        const int value = SubtableAdjustment(subtable.offset, left, right, matched);
        // A match counts even when its value is 0, so a specific pair can switch off a class
        // adjustment later in the same lookup. If lookup 3 matches with -40 and lookup 7 with -10,
        // the total is -50.
        if (matched) {
            total += value;
            done = subtable.lookup;
        }
    }
    return total;
}

int PairKerning::SubtableAdjustment(std::uint32_t at, unsigned left, unsigned right, bool& matched) const {
    const Reader r(_data);
    const auto format = r.U16(at);
    const int coverage = r.Coverage(at + r.U16(at + 2), left);
    if (coverage < 0)
        return 0;
    const auto format1 = r.U16(at + 4), format2 = r.U16(at + 6);
    // The record sizes include both glyphs' values because they set the stride, though just the
    // left glyph's advance is used.
    const std::uint32_t size1 = 2 * std::popcount(unsigned{format1});
    const std::uint32_t size2 = 2 * std::popcount(unsigned{format2});
    if (format == 1) {
        if (static_cast<unsigned>(coverage) >= r.U16(at + 8))
            return 0;
        // The coverage index picks the left glyph's own list of pairs, which is searched by right
        // glyph and must be sorted by it.
        const std::uint32_t set = at + r.U16(at + 10 + 2 * coverage);
        const std::uint32_t recordSize = 2 + size1 + size2;
        int lo = 0, hi = int{r.U16(set)} - 1;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            const std::uint32_t record = set + 2 + recordSize * mid;
            const unsigned second = r.U16(record);
            if (second == right) {
                matched = true;
                return XAdvanceOf(r, record + 2, format1);
            }
            if (second < right)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        // `matched` stays false, so `Adjustment` goes on to the lookup's next subtable.
        return 0;
    }
    if (format != 2)
        return 0;
    const unsigned class1 = r.ClassOf(at + r.U16(at + 8), left);
    const unsigned class2 = r.ClassOf(at + r.U16(at + 10), right);
    const unsigned count1 = r.U16(at + 12), count2 = r.U16(at + 14);
    if (class1 >= count1 || class2 >= count2)
        return 0;
    // From here the pair counts as matched whatever its value, class 0 included.
    matched = true;
    // The values form a grid with one row per left class. With class1 = 2, class2 = 3, count2 = 5
    // and 2-byte cells, the cell is 13 and the record lies at `at + 16 + 26`.
    const std::uint32_t record = at + 16 + (class1 * count2 + class2) * (size1 + size2);
    return XAdvanceOf(r, record, format1);
}

} // namespace engine
