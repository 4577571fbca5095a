// Text drawn in the rectangle by the app's shared text services: rich-text tags, wrapping, alignment,
// shrink to fit (`TextSettings::autoSize`), outline, inline sprites and a visible-letter count. The
// graphic's colour is the text's base colour. The layout is redone only when the text, the settings,
// the rectangle or the canvas scale changed; glyphs are rasterised at the canvas's scale so they stay
// sharp on dense screens.
#pragma once

#include "engine/text/text_layout.hpp"
#include "engine/widgets/graphic.hpp"
#include "runtime/event.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Sprite;
class TextServices;

class Label final : public Graphic {
public:
    const std::string& Text() const { return _text; }
    /// UTF-8; raises `TextChanged` when it differs.
    void SetText(std::string text);
    const TextSettings& Settings() const { return _settings; }
    void SetSettings(const TextSettings& settings);
    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size);
    void SetAlignment(TextAnchor anchor);
    /// Letters drawn (tags do not count); all by default.
    std::size_t MaxVisibleCharacters() const { return _settings.maxVisibleCharacters; }
    void SetMaxVisibleCharacters(std::size_t count);

    /// The services this label draws with: the ones given, else the world's (found when enabled).
    TextServices* Services() const;
    void SetServices(TextServices* services);

    /// The current layout (laid out first when stale); empty without text services.
    const TextLayout& Layout();
    /// The layout the mesh was last built from, as it stands: what mesh modifiers read while the mesh
    /// is being built (`Layout` would build it again).
    const TextLayout& BuiltLayout() const { return _layout; }
    /// Letters and sprites the layout has (tags excluded), and how many of them are drawn.
    std::size_t CharacterCount();
    std::size_t VisibleCharacterCount();
    /// The size the text needs unwrapped at its font size, and the height it needs wrapped to the
    /// current width; what layout groups ask.
    float PreferredWidth() const;
    float PreferredHeight() const;

    runtime::Event<> TextChanged;

    const Texture* MainTexture() const override;
    std::span<const GraphicPart> ExtraParts() const override;

    static void Reflect(runtime::ClassBuilder<Label>& t);

protected:
    void OnPopulateMesh(MeshBuffer& mesh) override;
    void OnEnable() override;

private:
    struct Part {
        int page = 0; ///< -1 for an inline sprite
        std::shared_ptr<const Sprite> sprite;
        MeshBuffer mesh;
    };
    TextSettings EffectiveSettings() const;

    std::string _text;
    TextSettings _settings;
    TextServices* _services = nullptr;
    TextServices* _found = nullptr;
    TextLayout _layout;
    int _mainPage = 0;
    std::vector<Part> _extra;
    std::size_t _extraCount = 0;
    mutable std::vector<GraphicPart> _parts;
};

} // namespace engine
