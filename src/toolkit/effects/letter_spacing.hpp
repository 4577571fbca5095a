// Widens (or narrows) the spacing of the label on the same object, line by line, keeping its
// horizontal alignment: left-aligned text grows to the right, centred text evenly, right-aligned text
// to the left. Characters are counted in code points, rich-text tags not at all; spaces count but are
// not moved. Characters of the label's first glyph page only.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/graphic.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
}

namespace toolkit {

class LetterSpacing final : public engine::Behaviour, public engine::IMeshModifier {
public:
    static constexpr const char* SupportedTagRegexPattern =
        "<b>|</b>|<i>|</i>|<size=.*?>|</size>|<color=.*?>|</color>|<material=.*?>|</material>";

    float Spacing() const { return _spacing; }
    /// A different value rebuilds the label's mesh.
    void SetSpacing(float spacing);

    void ModifyMesh(engine::MeshBuffer& mesh) override;
    /// Moves the quads of the laid-out characters; logs "LetterSpacing: Missing Text component" and
    /// changes nothing without a label.
    void ModifyVertices(std::vector<engine::Vertex>& vertices);
    /// The laid-out lines, each without the character that ends it.
    std::vector<std::string> GetLines();
    static std::string WithoutRichText(std::string_view line);

    /// Extra advance per character in hundredths of the font size (-100..100).
    float _spacing = 7;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Label* Text();
    engine::Ref<engine::Label> _text;
};

} // namespace toolkit
