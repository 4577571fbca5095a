/*
 * Mirrors the pages of a glyph atlas into textures and makes the services reachable from a world.
 * PageTexture creates a texture on first request, and UploadDirtyPages later refreshes the ones
 * that exist. Both go through Upload, which compares page versions to skip unchanged pages.
 */
#include "engine/widgets/text_services.hpp"

#include "engine/scene/scene.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace engine {

TextServices::TextServices(const FontSet& fonts, Localization* localization, int pageSize)
    : _fonts(fonts)
    , _localization(localization)
    , _atlas(pageSize)
    , _generator(fonts) {}

TextServices::~TextServices() = default;

void TextServices::Upload(std::size_t page) {
    const AtlasPage& p = _atlas.Page(page);
    if (_textures.size() <= page) {
        // Both vectors grow together, so one page index is valid in each. The missing texture, not
        // the version 0, is what forces the first upload.
        _textures.resize(page + 1);
        _uploadedVersions.resize(page + 1, 0);
    }
    if (_textures[page] && _uploadedVersions[page] == p.version)
        return;
    // Coverage becomes white with that alpha; the texture premultiplies it on upload.
    _scratch.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    // Each coverage byte becomes four RGBA bytes: coverage 128 at pixel 2 fills bytes 8 to 11 with
    // 255, 255, 255, 128.
    for (std::size_t i = 0; i < p.pixels.size(); ++i) {
        _scratch[i * 4 + 0] = 255;
        _scratch[i * 4 + 1] = 255;
        _scratch[i * 4 + 2] = 255;
        _scratch[i * 4 + 3] = p.pixels[i];
    }
    // A texture of the same size is updated in place, so pointers handed out by PageTexture stay
    // valid; a changed size replaces the object.
    if (_textures[page] && _textures[page]->Width() == p.width && _textures[page]->Height() == p.height)
        _textures[page]->Update(_scratch);
    else
        _textures[page] = std::make_unique<Texture>(p.width, p.height, _scratch);
    _uploadedVersions[page] = p.version;
    _atlas.Page(page).MarkClean();
    ++_uploads;
}

const Texture* TextServices::PageTexture(std::size_t page) {
    if (page >= _atlas.PageCount())
        return nullptr;
    if (page >= _textures.size() || !_textures[page])
        Upload(page);
    return _textures[page].get();
}

void TextServices::UploadDirtyPages() {
    // Pages nobody has requested have no texture and are skipped; PageTexture uploads their
    // current content when first asked.
    for (std::size_t page = 0; page < _atlas.PageCount(); ++page)
        if (page < _textures.size() && _textures[page])
            Upload(page);
}

void TextServices::ReleaseTextures() {
    // Versions are dropped along with the textures, so the next PageTexture call builds the page
    // afresh.
    _textures.clear();
    _uploadedVersions.clear();
}

void TextServices::Install(World& world) {
    SceneObject& holder = world.CreateObject("TextServices", &world.PersistentScene());
    holder.AddComponent<TextServicesHost>().services = this;
}

TextServices* TextServices::Find(const World& world) {
    for (Transform* root : world.PersistentScene().Roots())
        if (auto* host = root->Owner().GetComponent<TextServicesHost>(); host && host->services)
            return host->services;
    return nullptr;
}

} // namespace engine
