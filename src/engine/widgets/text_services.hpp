// What every label of an app shares: the font set, one glyph atlas and its page textures, the text
// generator, the translations and a way to find inline sprites by name. The app makes one and
// `Install`s it on its world; labels find it when they are enabled (or are given one directly).
//
//   engine::FontSet fonts = engine::FontSet::Load(engine::FontFiles::FindSystem());
//   engine::TextServices text(fonts, &localization);
//   text.Install(world);
//
// Page textures are made and refreshed by `UploadDirtyPages` (the scene renderer calls it before it
// draws), so glyphs added while meshes are built reach the screen in the same frame.
#pragma once

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/text_generator.hpp"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class FontSet;
class Localization;
class World;

class TextServices {
public:
    /// The fonts and the translations (may be null) must outlive the services.
    explicit TextServices(const FontSet& fonts, Localization* localization = nullptr, int pageSize = 1024);
    ~TextServices();
    TextServices(const TextServices&) = delete;
    TextServices& operator=(const TextServices&) = delete;

    const FontSet& Fonts() const { return _fonts; }
    GlyphAtlas& Atlas() { return _atlas; }
    const TextGenerator& Generator() const { return _generator; }
    Localization* GetLocalization() const { return _localization; }

    /// Finds inline sprites (`<sprite name=coin>`); unset or null: the sprite is left out.
    std::function<std::shared_ptr<const Sprite>(std::string_view name)> spriteLookup;

    /// The texture of an atlas page, made and refreshed from the page when it changed. Needs the GL
    /// context; null for a page that does not exist.
    const Texture* PageTexture(std::size_t page);
    /// Refreshes the textures of every page that changed since the last upload. Needs the GL context.
    void UploadDirtyPages();
    /// How many times a page texture was uploaded.
    std::uint64_t UploadCount() const { return _uploads; }
    /// Releases the page textures (before the window's context goes).
    void ReleaseTextures();

    /// Makes these services what labels of `world` find: an object "TextServices" in the persistent
    /// scene holds them. The services must outlive that object (or `Uninstall` first).
    void Install(World& world);
    /// The services installed on `world`; null when none. Walks the persistent scene's roots.
    static TextServices* Find(const World& world);

private:
    void Upload(std::size_t page);

    const FontSet& _fonts;
    Localization* _localization;
    GlyphAtlas _atlas;
    TextGenerator _generator;
    std::vector<std::unique_ptr<Texture>> _textures;
    std::vector<std::uint32_t> _uploadedVersions;
    std::vector<std::uint8_t> _scratch;
    std::uint64_t _uploads = 0;
};

/// The holder `TextServices::Install` adds to its object.
class TextServicesHost final : public Behaviour {
public:
    TextServices* services = nullptr;
};

} // namespace engine
