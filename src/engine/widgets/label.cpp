/*
 * Lays text out and sorts its quads into one mesh per texture. Setters store a value and mark the
 * vertices dirty; the next Mesh call reaches OnPopulateMesh, which puts the quads of the first
 * atlas page used into the graphic's own mesh and the others into extra parts. Layout and the
 * character counts go through Mesh, so they may trigger that build. MainTexture and ExtraParts
 * only read what the last build left, so call Mesh before them.
 */
#include "engine/widgets/label.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/text_services.hpp"
#include "runtime/types/type_registry.hpp"

namespace engine {

void Label::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    SetVerticesDirty();
    // Raised last, so a handler that asks for the layout gets one built from the new text.
    TextChanged.Raise();
}

// Unlike the single setters, this does not compare, so equal settings also cause a rebuild.
void Label::SetSettings(const TextSettings& settings) {
    _settings = settings;
    SetVerticesDirty();
}

void Label::SetFontSize(float size) {
    if (size == _settings.fontSize)
        return;
    _settings.fontSize = size;
    SetVerticesDirty();
}

void Label::SetAlignment(TextAnchor anchor) {
    if (anchor == _settings.anchor)
        return;
    _settings.anchor = anchor;
    SetVerticesDirty();
}

void Label::SetMaxVisibleCharacters(std::size_t count) {
    if (count == _settings.maxVisibleCharacters)
        return;
    _settings.maxVisibleCharacters = count;
    SetVerticesDirty();
}

TextServices* Label::Services() const {
    if (_services)
        return _services;
    if (_found)
        return _found;
    // Reached when nothing was given or found on enabling; the result is not stored, so each such
    // call searches again.
    return TextServices::Find(GetWorld());
}

void Label::SetServices(TextServices* services) {
    _services = services;
    SetVerticesDirty();
}

void Label::OnEnable() {
    // Runs on each enabling, so `_found` follows the world the label is in by then, unless
    // services were given.
    if (!_services)
        _found = TextServices::Find(GetWorld());
    Graphic::OnEnable();
}

// Works on a copy, so the tint and the canvas scale never flow back into the stored settings. With
// a white settings colour the graphic's colour comes through unchanged.
TextSettings Label::EffectiveSettings() const {
    TextSettings s = _settings;
    s.color = _settings.color * _color;
    if (Canvas* canvas = GetCanvas())
        s.rasterScale = canvas->RootCanvas().ScaleFactor();
    return s;
}

const TextLayout& Label::Layout() {
    // Called for its side effect: a stale mesh is rebuilt, and `_layout` with it.
    Mesh();
    return _layout;
}

std::size_t Label::CharacterCount() {
    return Layout().characters.size();
}

std::size_t Label::VisibleCharacterCount() {
    return Layout().visibleCharacterCount;
}

// Measures with the stored settings and leaves mesh and layout alone, so a layout pass can ask
// without causing a build.
float Label::PreferredWidth() const {
    TextServices* services = Services();
    return services ? services->Generator().PreferredSize(_text, _settings).x : 0;
}

float Label::PreferredHeight() const {
    TextServices* services = Services();
    if (!services)
        return 0;
    // The wrapped height depends on the current width, so the width must be set first; the layout
    // system's horizontal pass comes before the vertical one. Infinity stands for no limit.
    float width = _settings.wordWrap ? Rect().GetRect().width : std::numeric_limits<float>::infinity();
    return services->Generator().PreferredSize(_text, _settings, width).y;
}

void Label::OnPopulateMesh(MeshBuffer& mesh) {
    // Reset ahead of the early return, so a label without text or services ends with an empty
    // layout and no extra parts.
    _layout = {};
    _extraCount = 0;
    TextServices* services = Services();
    if (!services || _text.empty())
        return;
    _layout = services->Generator().Generate(_text, Rect().GetRect(), EffectiveSettings(), services->Atlas());
    // Matches no quad, as inline sprites use -1. In a text of sprites alone all quads then go to
    // extra parts with their own textures; starting at -1 would put them into the main mesh, for
    // which MainTexture returns null.
    _mainPage = -2;
    for (const TextQuad& q : _layout.quads)
        if (q.page >= 0) {
            _mainPage = q.page;
            break;
        }
    for (const TextQuad& q : _layout.quads) {
        MeshBuffer* target = nullptr;
        Vector2 uv0, uv1; // bottom-left and top-right in texture space (v up)
        std::shared_ptr<const Sprite> sprite;
        if (q.page >= 0) {
            // Atlas pages count v from the top row; textures from the bottom one.
            uv0 = {q.uvTopLeft.x, 1 - q.uvBottomRight.y};
            // A glyph lying from 0.25 to 0.5 down its page gets v 0.5 at its bottom edge and 0.75
            // at its top.
            uv1 = {q.uvBottomRight.x, 1 - q.uvTopLeft.y};
        } else {
            sprite = services->spriteLookup ? services->spriteLookup(q.sprite) : nullptr;
            // An unknown sprite loses only its own quad; the rest of the text is still drawn.
            if (!sprite)
                continue;
            engine::Rect uv = sprite->UvRect();
            uv0 = uv.Min();
            uv1 = uv.Max();
        }
        if (q.page == _mainPage) {
            target = &mesh;
        } else {
            const Texture* texture = sprite ? sprite->texture.get() : nullptr;
            // Atlas quads share a part by page. Sprites all have page -1, so their texture is
            // compared too: pages 0, 1, 0 and two sprites from one texture give the main mesh and
            // two parts.
            for (std::size_t i = 0; i < _extraCount && !target; ++i)
                if (_extra[i].page == q.page &&
                    (q.page >= 0 || (_extra[i].sprite && _extra[i].sprite->texture.get() == texture)))
                    target = &_extra[i].mesh;
            if (!target) {
                // `_extraCount` says how many parts are in use, while the vector keeps its old
                // entries so their buffers can be used again. Growing it may move the parts, but
                // `target` is looked up afresh for each quad.
                if (_extraCount == _extra.size())
                    _extra.emplace_back();
                Part& part = _extra[_extraCount++];
                part.page = q.page;
                // Shared ownership keeps the sprite alive for ExtraParts, which reads its texture
                // after the build.
                part.sprite = sprite;
                part.mesh.Clear();
                target = &part.mesh;
            }
        }
        std::uint32_t c = q.color.Packed();
        if (q.page < 0) // sprites keep their own colours, faded with the text
            c = Color32{255, 255, 255, q.color.a}.Packed();
        const engine::Rect& r = q.position;
        target->AddQuad(Vertex{{r.x, r.y}, uv0, c}, Vertex{{r.x, r.y + r.height}, {uv0.x, uv1.y}, c},
                        Vertex{{r.x + r.width, r.y + r.height}, uv1, c},
                        Vertex{{r.x + r.width, r.y}, {uv1.x, uv0.y}, c});
    }
}

const Texture* Label::MainTexture() const {
    TextServices* services = Services();
    if (!services || _mainPage < 0)
        return nullptr;
    return services->PageTexture(static_cast<std::size_t>(_mainPage));
}

std::span<const GraphicPart> Label::ExtraParts() const {
    TextServices* services = Services();
    // Refilled on each call; the span and its mesh pointers refer to this label's own storage, so
    // use them before the next build.
    _parts.resize(_extraCount);
    for (std::size_t i = 0; i < _extraCount; ++i) {
        const Part& part = _extra[i];
        const Texture* texture = part.page >= 0 && services
                                     ? services->PageTexture(static_cast<std::size_t>(part.page))
                                     : (part.sprite ? part.sprite->texture.get() : nullptr);
        _parts[i] = {texture, &part.mesh};
    }
    return _parts;
}

void Label::Reflect(runtime::ClassBuilder<Label>& t) {
    // Makes a getter and setter for one settings member. The setter marks the vertices dirty
    // without comparing, so a value written through reflection shows up in the next mesh.
    auto setting = [](auto member) {
        return std::pair{[member](const Label& l) { return l._settings.*member; },
                         [member](Label& l, auto v) {
                             l._settings.*member = v;
                             l.SetVerticesDirty();
                         }};
    };
    auto [getSize, setSize] = setting(&TextSettings::fontSize);
    auto [getAuto, setAuto] = setting(&TextSettings::autoSize);
    auto [getMin, setMin] = setting(&TextSettings::minSize);
    auto [getMax, setMax] = setting(&TextSettings::maxSize);
    auto [getAnchor, setAnchor] = setting(&TextSettings::anchor);
    auto [getWrap, setWrap] = setting(&TextSettings::wordWrap);
    auto [getOverflow, setOverflow] = setting(&TextSettings::overflow);
    auto [getSpacing, setSpacing] = setting(&TextSettings::lineSpacing);
    auto [getRich, setRich] = setting(&TextSettings::richText);
    auto [getBold, setBold] = setting(&TextSettings::bold);
    auto [getOutline, setOutline] = setting(&TextSettings::outlineWidth);
    auto [getOutlineColor, setOutlineColor] = setting(&TextSettings::outlineColor);
    // Goes through SetText, so a reflected change raises TextChanged too.
    t.Property("text", &Label::Text, [](Label& l, const std::string& s) { l.SetText(s); })
        .Property("fontSize", getSize, setSize)
        .Property("autoSize", getAuto, setAuto)
        .Property("minSize", getMin, setMin)
        .Property("maxSize", getMax, setMax)
        .Property("alignment", getAnchor, setAnchor)
        .Property("wordWrap", getWrap, setWrap)
        .Property("overflow", getOverflow, setOverflow)
        .Property("lineSpacing", getSpacing, setSpacing)
        .Property("richText", getRich, setRich)
        .Property("bold", getBold, setBold)
        .Property("outlineWidth", getOutline, setOutline)
        .Property("outlineColor", getOutlineColor, setOutlineColor);
}

} // namespace engine
