/*
 * Draws a turning flower and a line of text each time the application's draw hook runs. The
 * constructor loads a typeface, sets the background colour and registers the hook; from then on
 * the work happens in `Draw`. Each call rebuilds the triangles from the window size and the clock,
 * submits them, lays the text out against the glyph atlas, brings the page textures up to date and
 * submits the text quads. The atlas and its textures stay in `Impl` from frame to frame, so an
 * unchanged page is not uploaded again. If no typeface loads, the flower is drawn alone.
 */
#include "main/placeholder_scene.hpp"

#include "engine/app/application.hpp"
#include "engine/math/color.hpp"
#include "engine/render/camera2d.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/font_set.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/text_generator.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace petal {

namespace {

constexpr engine::Color32 Cream{0xFF, 0xF6, 0xE5, 0xFF};
constexpr engine::Color32 Cocoa{0x5B, 0x3A, 0x29, 0xFF};
constexpr engine::Color32 Heart{0xFF, 0x5C, 0x8A, 0xFF};
constexpr engine::Color32 Coin{0xFF, 0xC8, 0x3D, 0xFF};
constexpr engine::Color32 Leaf{0x5D, 0xBB, 0x63, 0xFF};

// An ellipse as a fan of triangles.
void AddEllipse(std::vector<engine::Vertex>& out, engine::Vector2 centre, engine::Vector2 radii, float angle,
                engine::Color32 color) {
    // Each segment adds three vertices, so an ellipse costs 120 and the seven ellipses of a frame
    // 840.
    constexpr int Segments = 40;
    const float c = std::cos(angle), s = std::sin(angle);
    auto at = [&](int i) {
        const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / Segments;
        const float x = std::cos(t) * radii.x, y = std::sin(t) * radii.y;
        // Scaled first and rotated after, so the radii follow the ellipse's own axes: at a quarter
        // turn the point (radii.x, 0) lands at (0, radii.x) from the centre.
        return engine::Vertex{{centre.x + x * c - y * s, centre.y + x * s + y * c}, {0, 0}, color.Packed()};
    };
    for (int i = 0; i < Segments; ++i) {
        out.push_back({centre, {0, 0}, color.Packed()});
        out.push_back(at(i));
        // For the last segment `at(40)` is a full turn, which meets `at(0)` up to rounding and
        // closes the outline.
        out.push_back(at(i + 1));
    }
}

} // namespace

struct PlaceholderScene::Impl {
    engine::Application& app;
    runtime::Connection drawing;
    std::optional<engine::FontSet> fonts;
    engine::GlyphAtlas atlas{512};
    std::vector<std::optional<engine::Texture>> pages;
    std::vector<engine::Vertex> shapes;

    explicit Impl(engine::Application& application)
        : app(application) {
        // `fonts` stays empty on failure and `Draw` tests it, so a missing typeface costs the
        // title, not the start-up.
        try {
            fonts.emplace(engine::FontSet::Load(engine::FontFiles::FindSystem()));
        } catch (const std::exception& e) {
            runtime::Log::Warning(std::string("[Placeholder] No typeface, so no title: ") + e.what());
        }
        app.SetClearColor(engine::ToColor(Cream));
        drawing = app.AddDrawHook([this](engine::Renderer2D& renderer) { Draw(renderer); });
    }

    // The atlas's coverage pages as white textures whose alpha is the coverage.
    void UploadPages() {
        // Pages seen before keep their textures; new ones start as empty optionals, which the loop
        // takes as not yet uploaded.
        pages.resize(atlas.PageCount());
        for (std::size_t i = 0; i < atlas.PageCount(); ++i) {
            engine::AtlasPage& page = atlas.Page(i);
            if (pages[i] && !page.dirty)
                continue;
            std::vector<std::uint8_t> rgba(page.pixels.size() * 4);
            for (std::size_t p = 0; p < page.pixels.size(); ++p) {
                rgba[p * 4 + 0] = rgba[p * 4 + 1] = rgba[p * 4 + 2] = 255;
                rgba[p * 4 + 3] = page.pixels[p];
            }
            pages[i].emplace(page.width, page.height, rgba);
            page.MarkClean();
        }
    }

    void Draw(engine::Renderer2D& renderer) {
        const engine::Vector2 size = app.GetWindow().SizeInPixels().ToFloat();
        // Lengths are shares of the shorter side, so the picture keeps its proportions. At 1280 by
        // 720 `unit` is 720 and `centre` is (640, 417.6).
        const float unit = std::min(size.x, size.y);
        const engine::Vector2 centre{size.x * 0.5f, size.y * 0.5f + unit * 0.08f};
        const float turn = static_cast<float>(app.GetWorld().GetTime().unscaledTime) * 0.4f;

        shapes.clear();
        AddEllipse(shapes, {centre.x, centre.y - unit * 0.22f}, {unit * 0.02f, unit * 0.14f}, 0, Leaf);
        for (int i = 0; i < 5; ++i) {
            // The petals stand 72 degrees apart. The same angle turns each ellipse, so its long
            // axis points outward and reaches 0.175 `unit` from the centre.
            const float a = turn + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 5.0f;
            const engine::Vector2 at{centre.x + std::cos(a) * unit * 0.09f,
                                     centre.y + std::sin(a) * unit * 0.09f};
            AddEllipse(shapes, at, {unit * 0.085f, unit * 0.055f}, a, Heart);
        }
        AddEllipse(shapes, centre, {unit * 0.06f, unit * 0.06f}, 0, Coin);

        renderer.Begin(engine::CameraPass(engine::Camera2D::PixelPerfect(size)));
        renderer.SubmitTriangles({.layer = 0}, shapes);
        if (fonts) {
            engine::TextGenerator generator(*fonts);
            engine::TextSettings settings;
            settings.fontSize = unit * 0.1f;
            settings.anchor = engine::TextAnchor::MiddleCenter;
            settings.wordWrap = false;
            settings.color = engine::ToColor(Cocoa);
            const engine::Rect line{0, centre.y - unit * 0.54f, size.x, unit * 0.16f};
            engine::TextLayout text = generator.Generate("Petal Rush", line, settings, atlas);
            // Must follow `Generate`, whose quads name atlas pages, and precede the loop, which
            // takes pointers into `pages`.
            UploadPages();
            for (const engine::TextQuad& q : text.quads) {
                // A negative page has no texture, and cast to `std::size_t` it would index far
                // past the end.
                if (q.page < 0)
                    continue;
                // The atlas counts v from its top row, textures from their bottom row.
                const float left = q.uvTopLeft.x, right = q.uvBottomRight.x;
                const float top = 1.0f - q.uvTopLeft.y, bottom = 1.0f - q.uvBottomRight.y;
                const std::uint32_t c = q.color.Packed();
                const engine::Rect& r = q.position;
                renderer.SubmitQuad({.texture = &*pages[static_cast<std::size_t>(q.page)], .layer = 1},
                                    {engine::Vertex{{r.x, r.y}, {left, bottom}, c},
                                     engine::Vertex{{r.x, r.y + r.height}, {left, top}, c},
                                     engine::Vertex{{r.x + r.width, r.y + r.height}, {right, top}, c},
                                     engine::Vertex{{r.x + r.width, r.y}, {right, bottom}, c}});
            }
        }
        renderer.End();
    }
};

PlaceholderScene::PlaceholderScene(engine::Application& app)
    : _impl(std::make_unique<Impl>(app)) {}

// Defined here because deleting `Impl` needs its full definition, which the header does not have.
PlaceholderScene::~PlaceholderScene() = default;

} // namespace petal
