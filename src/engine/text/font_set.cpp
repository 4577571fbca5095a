/*
 * Locates font files and picks the face that draws each character. FontFiles gathers paths,
 * FontSet::Load opens them, and Resolve answers lookups from a cache that Search fills. Regular
 * and bold faces sit in parallel lists: index 0 is the main typeface, later ones are fallbacks,
 * and a null bold entry means there is none.
 */
#include "engine/text/font_set.hpp"

#include "runtime/errors.hpp"

#include <algorithm>
#include <system_error>

namespace engine {
namespace {

std::unique_ptr<FontFace> LoadOptional(const std::filesystem::path& file) {
    // An empty path means the face is optional and absent; a path that is given but cannot be
    // loaded still throws.
    return file.empty() ? nullptr : FontFace::Load(file);
}

std::filesystem::path FindOrEmpty(std::string_view name, std::span<const std::filesystem::path> folders) {
    return FindFontFile(name, folders).value_or(std::filesystem::path());
}

} // namespace

std::optional<std::filesystem::path> FindFontFile(std::string_view fileName,
                                                  std::span<const std::filesystem::path> folders) {
    std::error_code error;
    // Direct hits in all folders are tried before any subfolder, so a later folder can win over an
    // earlier folder's subfolder.
    for (const auto& folder : folders) {
        auto direct = folder / fileName;
        if (std::filesystem::is_regular_file(direct, error))
            return direct;
    }
    // One level down, in name order, for layouts such as "truetype/<family>/".
    for (const auto& folder : folders) {
        if (!std::filesystem::is_directory(folder, error))
            continue;
        std::vector<std::filesystem::path> subfolders;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.is_directory(error))
                subfolders.push_back(entry.path());
        // Directory iteration has no specified order; sorting makes the choice repeatable.
        std::sort(subfolders.begin(), subfolders.end());
        for (const auto& sub : subfolders) {
            auto candidate = sub / fileName;
            if (std::filesystem::is_regular_file(candidate, error))
                return candidate;
        }
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> FontFiles::SystemFolders() {
    // Order matters, as the first match wins. The more specific folders come before their parent.
    return {"/usr/share/fonts/truetype/comfortaa", "/usr/share/fonts/truetype/dejavu",
            "/usr/share/fonts/truetype", "/usr/local/share/fonts"};
}

FontFiles FontFiles::Find(std::span<const std::filesystem::path> folders) {
    FontFiles files;
    files.regular = FindOrEmpty("Comfortaa-Regular.ttf", folders);
    if (files.regular.empty()) {
        std::string list;
        for (const auto& folder : folders)
            list += (list.empty() ? "" : ", ") + folder.string();
        throw runtime::InvalidOperationException("The typeface Comfortaa-Regular.ttf is in none of: " + list);
    }
    files.bold = FindOrEmpty("Comfortaa-Bold.ttf", folders);
    // Both lists grow together, so a fallback without a bold file gets an empty path and later
    // entries stay paired.
    if (auto fallback = FindFontFile("DejaVuSans.ttf", folders)) {
        files.fallbacks.push_back(*fallback);
        files.boldFallbacks.push_back(FindOrEmpty("DejaVuSans-Bold.ttf", folders));
    }
    return files;
}

FontFiles FontFiles::FindSystem() {
    const auto folders = SystemFolders();
    return Find(folders);
}

FontSet::FontSet(std::unique_ptr<FontFace> regular, std::unique_ptr<FontFace> bold) {
    if (!regular)
        throw runtime::ArgumentNullException("regular");
    _regular.push_back(std::move(regular));
    _bold.push_back(std::move(bold));
}

FontSet FontSet::Load(const FontFiles& files) {
    FontSet set(FontFace::Load(files.regular), LoadOptional(files.bold));
    // boldFallbacks may be shorter than fallbacks; the entries it lacks load without a bold face.
    for (std::size_t i = 0; i < files.fallbacks.size(); ++i)
        set.AddFallback(FontFace::Load(files.fallbacks[i]),
                        i < files.boldFallbacks.size() ? LoadOptional(files.boldFallbacks[i]) : nullptr);
    return set;
}

void FontSet::AddFallback(std::unique_ptr<FontFace> regular, std::unique_ptr<FontFace> bold) {
    if (!regular)
        throw runtime::ArgumentNullException("regular");
    // A character cached as missing may be covered by the new face, so earlier answers are
    // dropped.
    _cache.clear();
    _regular.push_back(std::move(regular));
    _bold.push_back(std::move(bold));
}

FontSet::Glyph FontSet::Resolve(char32_t codePoint, bool bold) const {
    if (codePoint >= CacheSize)
        return Search(codePoint, bold);
    if (_cache.empty())
        _cache.assign(2 * CacheSize, Glyph{nullptr, 0});
    // The first half holds regular results and the second half bold ones: 'A' is at 65 and at
    // CacheSize + 65. A null face marks an unfilled slot; Search returns a face even for missing
    // characters, so those are cached too.
    Glyph& slot = _cache[(bold ? CacheSize : 0) + codePoint];
    if (!slot.face)
        slot = Search(codePoint, bold);
    return slot;
}

FontSet::Glyph FontSet::Search(char32_t codePoint, bool bold) const {
    // Each level is exhausted before the next: a bold character missing from the main bold face
    // comes from the main regular face, not from a bold fallback.
    for (std::size_t i = 0; i < _regular.size(); ++i) {
        if (bold && _bold[i])
            if (const unsigned index = _bold[i]->GlyphIndex(codePoint))
                return {_bold[i].get(), index};
        if (const unsigned index = _regular[i]->GlyphIndex(codePoint))
            return {_regular[i].get(), index};
    }
    // Nothing has the character, so glyph 0 of the main typeface stands in.
    FontFace* face = bold && _bold.front() ? _bold.front().get() : _regular.front().get();
    return {face, 0};
}

} // namespace engine
