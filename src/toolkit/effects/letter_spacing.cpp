/*
 * Shifts the label's finished glyph quads sideways as a mesh modifier. Enabling registers it with
 * the label, and each mesh build then calls ModifyMesh, which hands the vertices to
 * ModifyVertices. That method takes the text from GetLines and the positions from the same built
 * layout, so line and character indices agree between them. Changing the spacing only marks the
 * mesh dirty; the shift happens at the next build.
 */
#include "toolkit/effects/letter_spacing.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/label.hpp"
#include "runtime/log.hpp"
#include "runtime/text/utf8.hpp"
#include "toolkit/effects/label_quads.hpp"

#include <regex>

namespace toolkit {

engine::Label* LetterSpacing::Text() {
    if (!_text)
        _text = Owner().GetComponent<engine::Label>();
    return _text.Get();
}

void LetterSpacing::OnEnable() {
    if (auto* label = Text()) {
        label->AddMeshModifier(*this);
        label->SetVerticesDirty();
    }
}

void LetterSpacing::OnDisable() {
    // Uses the cached reference rather than Text(), so the modifier is taken off the label it was
    // added to and no new lookup is made.
    if (auto* label = _text.Get()) {
        label->RemoveMeshModifier(*this);
        label->SetVerticesDirty();
    }
}

void LetterSpacing::SetSpacing(float spacing) {
    if (spacing == _spacing)
        return;
    _spacing = spacing;
    if (auto* label = Text())
        label->SetVerticesDirty();
}

void LetterSpacing::ModifyMesh(engine::MeshBuffer& mesh) {
    if (IsActiveAndEnabled())
        ModifyVertices(mesh.vertices);
}

std::string LetterSpacing::WithoutRichText(std::string_view line) {
    // Compiled once and shared by all calls. The lazy .*? ends a tag at the first closing bracket,
    // so "<size=20>big</size>" becomes "big".
    static const std::regex tags(SupportedTagRegexPattern);
    return std::regex_replace(std::string(line), tags, "");
}

std::vector<std::string> LetterSpacing::GetLines() {
    std::vector<std::string> lines;
    engine::Label* label = Text();
    if (!label)
        return lines;
    const engine::TextLayout& layout = label->BuiltLayout();
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const engine::LineInfo& line = layout.lines[i];
        std::uint32_t count = line.characterCount;
        // The last line has no ending character to drop, and the test for zero keeps the unsigned
        // count from wrapping around.
        if (i + 1 < layout.lines.size() && count > 0)
            --count; // the line break or the space where it wrapped
        std::string text;
        for (std::uint32_t c = line.firstCharacter;
             c < line.firstCharacter + count && c < layout.characters.size(); ++c)
            runtime::Utf8::Append(text, layout.characters[c].codePoint);
        lines.push_back(std::move(text));
    }
    return lines;
}

void LetterSpacing::ModifyVertices(std::vector<engine::Vertex>& vertices) {
    if (!IsActiveAndEnabled())
        return;
    engine::Label* label = Text();
    if (!label) {
        runtime::Log::Warning("LetterSpacing: Missing Text component");
        return;
    }
    const engine::TextLayout& layout = label->BuiltLayout();
    std::vector<std::string> lines = GetLines();
    // Spacing is relative to the font size: 7 at size 20 gives 1.4 units per character.
    float letterOffset = _spacing * label->FontSize() / 100;
    float alignment = 0;
    switch (engine::HorizontalOf(label->Settings().anchor)) {
    case engine::HorizontalAlignment::Left:
        alignment = 0;
        break;
    case engine::HorizontalAlignment::Center:
        alignment = 0.5f;
        break;
    case engine::HorizontalAlignment::Right:
        alignment = 1;
        break;
    }
    std::vector<int> firstVertex = detail::MainMeshQuadVertices(layout);
    auto move = [&](int quad, float dx) {
        if (quad < 0)
            return;
        // Quads outside the main mesh have -1 here and are left alone; the size test guards
        // against a vertex list shorter than the layout implies.
        int first = firstVertex[static_cast<std::size_t>(quad)];
        if (first < 0 || static_cast<std::size_t>(first) + 4 > vertices.size())
            return;
        for (int v = 0; v < 4; ++v)
            vertices[static_cast<std::size_t>(first + v)].position.x += dx;
    };
    for (std::size_t i = 0; i < lines.size() && i < layout.lines.size(); ++i) {
        std::u32string s;
        std::string plain = WithoutRichText(lines[i]);
        for (std::size_t at = 0; at < plain.size();) {
            runtime::Utf8::Decoded d = runtime::Utf8::DecodeAt(plain, at);
            s.push_back(d.codePoint);
            at += d.length;
        }
        // An empty line must be skipped, since size() - 1 below would wrap around.
        if (s.empty())
            continue;
        // The share of the added width that is taken back to keep the alignment. Five centred
        // characters at 1.4 add 5.6, so the line starts 2.8 to the left and its characters move by
        // -2.8, -1.4, 0, 1.4 and 2.8.
        float lineOffset = static_cast<float>(s.size() - 1) * letterOffset * alignment;
        std::uint32_t first = layout.lines[i].firstCharacter;
        for (std::size_t j = 0; j < s.size(); ++j) {
            if (s[j] == U' ')
                continue;
            std::size_t c = first + j;
            if (c >= layout.characters.size())
                return;
            float dx = letterOffset * static_cast<float>(j) - lineOffset;
            // The outline quad moves by the same amount as the glyph, or the two would separate.
            move(layout.characters[c].outlineQuad, dx);
            move(layout.characters[c].quad, dx);
        }
    }
}

} // namespace toolkit
