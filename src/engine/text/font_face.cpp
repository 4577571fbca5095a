/*
 * Reads a scalable font through FreeType and serves its measurements and glyph images. Load does
 * the one-time work: it opens the face, converts metrics and advances from font units to em units,
 * and decides where kerning comes from. Metrics and Advance then answer from stored values, while
 * Kerning fills a cache on demand, even though it is const. Rasterize works on the shared face and
 * its single glyph slot, and returns pixels copied into a GlyphBitmap.
 */
#include "engine/text/font_face.hpp"

#include "engine/text/pair_kerning.hpp"
#include "runtime/errors.hpp"

#include <cmath>
#include <cstring>
#include <ft2build.h>
#include <unordered_map>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace engine {

struct FontFace::Impl {
    std::filesystem::path path;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    std::string family, style;
    float unitsToEm = 1;
    FontMetrics metrics;
    std::vector<float> advances; ///< per glyph, em units
    bool legacyKerning = false;
    PairKerning pairKerning;
    /// Looked-up pairs, keyed left << 32 | right; only ever searched, never walked.
    mutable std::unordered_map<std::uint64_t, float> kerningCache;

    // The face goes first, because closing the library would release its faces too. The null
    // checks cover a Load that threw halfway, when the unique_ptr frees whatever had been opened.
    ~Impl() {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

FontFace::FontFace(std::unique_ptr<Impl> impl)
    : _impl(std::move(impl)) {}

// Defaulted here because the header only declares Impl, and unique_ptr needs the complete type to
// delete it.
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(const std::filesystem::path& file) {
    auto impl = std::make_unique<Impl>();
    impl->path = file;
    if (FT_Init_FreeType(&impl->library) != 0)
        throw runtime::InvalidOperationException("FreeType could not start");
    if (FT_New_Face(impl->library, file.string().c_str(), 0, &impl->face) != 0)
        throw runtime::ArgumentException("Cannot open the font file '" + file.string() + "'", "file");
    FT_Face face = impl->face;
    // Bitmap-only fonts are refused, and a zero em size would make the division for unitsToEm
    // meaningless.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0)
        throw runtime::ArgumentException("The font file '" + file.string() + "' has no outlines", "file");
    // FreeType may leave either name null, which std::string cannot be built from.
    impl->family = face->family_name ? face->family_name : "";
    impl->style = face->style_name ? face->style_name : "";
    impl->unitsToEm = 1.0f / static_cast<float>(face->units_per_EM);

    const float k = impl->unitsToEm;
    impl->metrics.ascender = static_cast<float>(face->ascender) * k;
    // FreeType counts depth below the baseline as negative: -200 units in a 1000-unit em is stored
    // as 0.2.
    impl->metrics.descender = -static_cast<float>(face->descender) * k;
    // If the face asks for a height of 1.0 but has an ascender of 0.8 and a descender of 0.3, the
    // result is 1.1.
    impl->metrics.lineHeight =
        std::max(static_cast<float>(face->height) * k, impl->metrics.ascender + impl->metrics.descender);

    const auto count = static_cast<FT_UInt>(face->num_glyphs);
    std::vector<FT_Fixed> raw(count);
    // FT_LOAD_NO_SCALE yields plain font units, so no pixel size has to be set beforehand.
    if (count > 0 && FT_Get_Advances(face, 0, count, FT_LOAD_NO_SCALE, raw.data()) != 0)
        throw runtime::ArgumentException("Cannot read the advances of '" + file.string() + "'", "file");
    impl->advances.resize(count);
    for (FT_UInt i = 0; i < count; ++i)
        impl->advances[i] = static_cast<float>(raw[i]) * k;

    impl->legacyKerning = FT_HAS_KERNING(face);
    // GPOS is read only when FreeType reports no kerning of its own. The first call, without a
    // buffer, just asks for the length; the second fills the table. A missing or unreadable table
    // is not an error, and pairKerning stays as constructed.
    if (!impl->legacyKerning) {
        FT_ULong length = 0;
        if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) == 0 && length > 0) {
            std::vector<std::uint8_t> table(length);
            if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &length) == 0)
                impl->pairKerning = PairKerning(std::move(table));
        }
    }
    // The constructor is private, out of reach for make_unique.
    return std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
}

const std::filesystem::path& FontFace::Path() const {
    return _impl->path;
}
const std::string& FontFace::FamilyName() const {
    return _impl->family;
}
const std::string& FontFace::StyleName() const {
    return _impl->style;
}
bool FontFace::IsBold() const {
    return (_impl->face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

unsigned FontFace::GlyphIndex(char32_t codePoint) const {
    return FT_Get_Char_Index(_impl->face, static_cast<FT_ULong>(codePoint));
}

const FontMetrics& FontFace::Metrics() const {
    return _impl->metrics;
}

float FontFace::Advance(unsigned glyph) const {
    return glyph < _impl->advances.size() ? _impl->advances[glyph] : 0.0f;
}

float FontFace::Kerning(unsigned left, unsigned right) const {
    if (!_impl->legacyKerning && _impl->pairKerning.Empty())
        return 0;
    // Widened before the shift, as shifting a 32-bit value by 32 is undefined. Left 3 and right 5
    // give 0x300000005, so the swapped pair has a key of its own.
    const std::uint64_t key = std::uint64_t{left} << 32 | right;
    if (const auto found = _impl->kerningCache.find(key); found != _impl->kerningCache.end())
        return found->second;
    int units = 0;
    if (_impl->legacyKerning) {
        FT_Vector delta{};
        // Unscaled values do not depend on the size Rasterize last set. On failure units stays 0,
        // and that zero is cached like any other result.
        if (FT_Get_Kerning(_impl->face, left, right, FT_KERNING_UNSCALED, &delta) == 0)
            units = static_cast<int>(delta.x);
    } else {
        units = _impl->pairKerning.Adjustment(left, right);
    }
    const float value = static_cast<float>(units) * _impl->unitsToEm;
    _impl->kerningCache.emplace(key, value);
    return value;
}

namespace {

GlyphBitmap CopyBitmap(const FT_Bitmap& bitmap, int left, int top) {
    GlyphBitmap out;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = left;
    out.top = top;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        // Source rows are pitch bytes apart, while the output is tightly packed. With width 5 and
        // pitch 8, row 2 is read at offset 16 and written at offset 10. One byte per pixel is
        // assumed, which FT_RENDER_MODE_NORMAL delivers.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        if (out.width > 0)
            std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * out.width, row,
                        static_cast<std::size_t>(out.width));
    }
    return out;
}

} // namespace

GlyphBitmap FontFace::Rasterize(unsigned glyph, int pixelSize, float outline) {
    FT_Face face = _impl->face;
    const std::string name = _impl->path.filename().string();
    // Checked before the cast to unsigned, which would turn a negative size into a huge one.
    if (pixelSize <= 0)
        throw runtime::ArgumentOutOfRangeException("pixelSize", "A glyph needs a positive pixel size");
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
        throw runtime::InvalidOperationException("Cannot load glyph " + std::to_string(glyph) + " of " +
                                                 name);

    if (outline <= 0) {
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
            throw runtime::InvalidOperationException("Cannot render glyph " + std::to_string(glyph) + " of " +
                                                     name);
        // The slot belongs to the face and is overwritten by the next load, so the pixels are
        // copied out.
        return CopyBitmap(face->glyph->bitmap, face->glyph->bitmap_left, face->glyph->bitmap_top);
    }

    // A standalone copy of the outline, owned here: it has to be released on each path below.
    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0)
        throw runtime::InvalidOperationException("Cannot copy glyph " + std::to_string(glyph) + " of " +
                                                 name);
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(_impl->library, &stroker);
    // The radius is in 26.6 fixed point, so an outline of 1.5 pixels becomes 96.
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(std::lround(outline * 64.0f)), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border of every contour: the shape grown by the radius, counters shrunk by it.
    const bool stroked = FT_Glyph_StrokeBorder(&shape, stroker, false, true) == 0;
    FT_Stroker_Done(stroker);
    // Both conversions replace shape and free the old glyph when they succeed, but leave it in
    // place when they fail, so one release before the throw is enough.
    if (!stroked || FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) {
        FT_Done_Glyph(shape);
        throw runtime::InvalidOperationException("Cannot outline glyph " + std::to_string(glyph) + " of " +
                                                 name);
    }
    // The cast holds only after FT_Glyph_To_Bitmap succeeded. The pixels belong to shape and are
    // copied before it is released.
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(shape);
    GlyphBitmap out = CopyBitmap(bitmap->bitmap, bitmap->left, bitmap->top);
    FT_Done_Glyph(shape);
    return out;
}

} // namespace engine
