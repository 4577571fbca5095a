// The faces one label draws with: the game's typeface (regular, and bold when there is one) and
// fallback faces for code points it lacks. Font files are found by name in a short list of folders:
// the content folder in the game, the system's font folders in tests and tools.
#pragma once

#include "engine/text/font_face.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// Font files of one typeface with its fallbacks; an empty bold path means the face has no bold.
struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
    std::vector<std::filesystem::path> fallbacks;
    std::vector<std::filesystem::path> boldFallbacks;

    /// The game's typeface (Comfortaa) with DejaVu Sans as fallback, searched for in `folders` in
    /// order. An `InvalidOperationException` listing the folders when the regular face is missing.
    static FontFiles Find(std::span<const std::filesystem::path> folders);
    /// As `Find`, in the system's font folders.
    static FontFiles FindSystem();
    /// The system folders that hold the typeface and its fallback on Debian.
    static std::vector<std::filesystem::path> SystemFolders();
};

/// The first folder that holds `fileName`, directly or in a subfolder one level down.
std::optional<std::filesystem::path> FindFontFile(std::string_view fileName,
                                                  std::span<const std::filesystem::path> folders);

class FontSet {
public:
    explicit FontSet(std::unique_ptr<FontFace> regular, std::unique_ptr<FontFace> bold = nullptr);
    /// Opens every file of `files` (a missing optional file is skipped).
    static FontSet Load(const FontFiles& files);

    FontSet(FontSet&&) noexcept = default;
    FontSet& operator=(FontSet&&) noexcept = default;

    /// Adds a face searched after the ones already there.
    void AddFallback(std::unique_ptr<FontFace> regular, std::unique_ptr<FontFace> bold = nullptr);

    FontFace& Primary() const { return *_regular.front(); }
    bool HasBold() const { return _bold.front() != nullptr; }
    std::size_t FallbackCount() const { return _regular.size() - 1; }

    struct Glyph {
        FontFace* face;
        unsigned index; ///< 0 when no face has the code point (the primary face's missing-glyph box)
    };
    /// The first face that has the code point, bold faces first when `bold` is asked for. O(faces);
    /// a table read for Latin and Cyrillic after the first time.
    Glyph Resolve(char32_t codePoint, bool bold) const;

private:
    Glyph Search(char32_t codePoint, bool bold) const;

    std::vector<std::unique_ptr<FontFace>> _regular; ///< primary first, then the fallbacks
    std::vector<std::unique_ptr<FontFace>> _bold;    ///< parallel; null where a face has no bold
    mutable std::vector<Glyph> _cache;               ///< regular then bold, for code points below CacheSize
    static constexpr char32_t CacheSize = 0x500;
};

} // namespace engine
