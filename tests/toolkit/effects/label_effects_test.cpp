// The effects that move a label's letters: letter spacing and bending along a spline, read from the
// label's mesh as the label builds it.
#include "../../engine/render/gl_fixture.hpp"
#include "../../engine/text/fonts_fixture.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/text_services.hpp"
#include "toolkit/effects/bezier_spline.hpp"
#include "toolkit/effects/label_quads.hpp"
#include "toolkit/effects/letter_spacing.hpp"
#include "toolkit/effects/ui_curved_label.hpp"

#include <cmath>
#include <numbers>

namespace toolkit {
namespace {

using engine::Vector2;

class LabelEffectsTest : public engine::testing::GlTest {
protected:
    LabelEffectsTest() {
        _text = std::make_unique<engine::TextServices>(engine::testing::SystemFonts(), nullptr, 512);
        _text->Install(world);
        auto& root = world.CreateUIObject("Canvas");
        canvas = &root.AddComponent<engine::Canvas>();
    }
    ~LabelEffectsTest() override { _text->ReleaseTextures(); }

    engine::Label& AddLabel(const std::string& text, engine::TextAnchor anchor) {
        auto& object = world.CreateUIObject("Label", &canvas->GetTransform());
        auto& rt = *object.GetRectTransform();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetSizeDelta({400, 200});
        rt.SetAnchoredPosition({300, 200});
        auto& label = object.AddComponent<engine::Label>();
        engine::TextSettings settings;
        settings.fontSize = 20;
        settings.anchor = anchor;
        label.SetSettings(settings);
        label.SetText(text);
        return label;
    }
    /// The four vertex positions of each character's quad (none for blanks).
    static std::vector<std::vector<Vector2>> Quads(engine::Label& label) {
        const engine::MeshBuffer& mesh = label.Mesh();
        const engine::TextLayout& layout = label.BuiltLayout();
        std::vector<int> first = detail::MainMeshQuadVertices(layout);
        std::vector<std::vector<Vector2>> quads;
        for (const engine::CharacterInfo& c : layout.characters) {
            std::vector<Vector2> q;
            if (c.quad >= 0 && first[static_cast<std::size_t>(c.quad)] >= 0)
                for (int i = 0; i < 4; ++i)
                    q.push_back(
                        mesh.vertices[static_cast<std::size_t>(first[static_cast<std::size_t>(c.quad)] + i)]
                            .position);
            quads.push_back(q);
        }
        return quads;
    }

    engine::World world;
    engine::Canvas* canvas = nullptr;

private:
    std::unique_ptr<engine::TextServices> _text;
};

// "Жa b" has four code points in five bytes. At size 20, spacing 10 adds 2 units per letter; the
// line keeps its alignment point, and the space is counted but not moved.
TEST_F(LabelEffectsTest, LetterSpacingMovesLettersByCodePointKeepingTheAlignment) {
    struct Case {
        engine::TextAnchor anchor;
        float alignment;
    };
    for (Case c : {Case{engine::TextAnchor::MiddleLeft, 0}, Case{engine::TextAnchor::MiddleCenter, 0.5f},
                   Case{engine::TextAnchor::MiddleRight, 1}}) {
        SCOPED_TRACE(c.alignment);
        engine::Label& label = AddLabel("Жa b", c.anchor);
        const auto before = Quads(label);
        ASSERT_EQ(before.size(), 4u);
        auto& spacing = label.Owner().AddComponent<LetterSpacing>();
        spacing.SetSpacing(10);
        const auto after = Quads(label);
        ASSERT_EQ(after.size(), 4u);
        const float lineOffset = 3 * 2 * c.alignment;
        for (std::size_t j = 0; j < 4; ++j) {
            ASSERT_EQ(after[j].size(), before[j].size());
            for (std::size_t v = 0; v < after[j].size(); ++v) {
                EXPECT_NEAR(after[j][v].x - before[j][v].x, 2.0f * static_cast<float>(j) - lineOffset, 1e-3f)
                    << "letter " << j;
                EXPECT_EQ(after[j][v].y, before[j][v].y);
            }
        }
        spacing.SetEnabled(false); // switched off, the label is as it was
        EXPECT_EQ(Quads(label)[3], before[3]);
        world.Destroy(label.Owner());
        world.EndFrame();
    }
}

// Each line starts again from its own first letter; an empty label has no lines and nothing to move.
TEST_F(LabelEffectsTest, LetterSpacingWorksLineByLineAndToleratesAnEmptyLabel) {
    engine::Label& label = AddLabel("ab\ncd", engine::TextAnchor::UpperLeft);
    const auto before = Quads(label);
    auto& spacing = label.Owner().AddComponent<LetterSpacing>();
    EXPECT_EQ(spacing.GetLines(), (std::vector<std::string>{"ab", "cd"}));
    spacing.SetSpacing(50); // 10 units a letter
    const auto after = Quads(label);
    ASSERT_EQ(after.size(), 5u); // a, b, the break, c, d
    EXPECT_NEAR(after[1][0].x - before[1][0].x, 10, 1e-3f);
    EXPECT_NEAR(after[3][0].x - before[3][0].x, 0, 1e-3f) << "the second line starts at its own edge";
    EXPECT_NEAR(after[4][0].x - before[4][0].x, 10, 1e-3f);

    label.SetText("");
    EXPECT_TRUE(label.Mesh().vertices.empty()); // the modifier ran over a layout of no letters
    const auto lines = spacing.GetLines();
    EXPECT_TRUE(lines.empty() || lines == std::vector<std::string>{""});
    EXPECT_EQ(LetterSpacing::WithoutRichText("<b>Ж</b><color=#FF0000>a</color> <size=20>b</size>"), "Жa b");
}

// Along a level spline 30 units up every letter rises by 30 and stays upright; along a rising or a
// falling diagonal through the label's origin each letter turns to the slope about its middle, raised
// to the height of the spline's point nearest to it: half its x on a 45-degree line, so the slope the
// letters follow is one half.
TEST_F(LabelEffectsTest, CurvedLabelRaisesAndTurnsEachLetterToTheSpline) {
    engine::Label& label = AddLabel("Flowers", engine::TextAnchor::MiddleCenter);
    const auto before = Quads(label);
    auto& spline = label.Owner().AddComponent<BezierSpline>();
    auto& curved = label.Owner().AddComponent<UICurvedLabel>();
    EXPECT_EQ(Quads(label), before) << "without a spline nothing bends";

    spline.points = {{-300, 30, 0}, {-100, 30, 0}, {100, 30, 0}, {300, 30, 0}};
    curved._spline = &spline;
    curved.ForceUpdate();
    auto level = Quads(label);
    for (std::size_t j = 0; j < level.size(); ++j)
        for (std::size_t v = 0; v < level[j].size(); ++v) {
            EXPECT_NEAR(level[j][v].x, before[j][v].x, 0.05f);
            EXPECT_NEAR(level[j][v].y, before[j][v].y + 30, 0.05f);
        }

    for (float slope : {1.0f, -1.0f}) {
        SCOPED_TRACE(slope);
        spline.points = {
            {-300, -300 * slope, 0}, {-100, -100 * slope, 0}, {100, 100 * slope, 0}, {300, 300 * slope, 0}};
        curved.ForceUpdate();
        const auto bent = Quads(label);
        for (std::size_t j = 0; j < bent.size(); ++j) {
            if (bent[j].empty())
                continue;
            const Vector2 edge = bent[j][3] - bent[j][0]; // along the bottom of the letter
            // The nearest point of (x, 0) on the line y = x is (x/2, x/2): the height rises by half.
            const float a = std::atan2(slope / 2, 1.0f);
            EXPECT_NEAR(std::atan2(edge.y, edge.x), a, 0.01f);
            // The middle of the letter's baseline is the pivot; the turn is exact, the lift is the search's.
            const Vector2 pivot{(before[j][0].x + before[j][2].x) / 2,
                                label.BuiltLayout().characters[j].baseline};
            const float lift = curved.CalcLocalY(pivot.x);
            const Vector2 d = before[j][1] - pivot;
            const Vector2 expected{pivot.x + d.x * std::cos(a) - d.y * std::sin(a),
                                   pivot.y + lift + d.x * std::sin(a) + d.y * std::cos(a)};
            EXPECT_NEAR(bent[j][1].x, expected.x, 0.05f);
            EXPECT_NEAR(bent[j][1].y, expected.y, 0.05f);
            const float middle = pivot.x;
            EXPECT_NEAR(curved.CalcLocalY(middle), slope * middle / 2, 0.2f);
        }
    }
}

} // namespace
} // namespace toolkit
