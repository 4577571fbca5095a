/*
 * Moves pixels between textures, render targets, images and PNG bytes, and resizes them by
 * drawing. Plain copies and scaling share one path: DrawnCopy makes a target, DrawInto fills it
 * with a single quad, and the pixels are read back where the caller wants an image or a texture.
 * Screenshots go through the scene renderer instead, and their pixels are encoded after the alpha
 * is overwritten.
 */
#include "toolkit/render/texture_extensions.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/transform.hpp"
#include "runtime/errors.hpp"

namespace toolkit::TextureExtensions {

using engine::Image;
using engine::Renderer2D;
using engine::RenderTarget;
using engine::Texture;

namespace {

/// Draws `tex` over the whole of `target`, which is cleared to transparent first.
void DrawInto(Renderer2D& renderer, const Texture& tex, RenderTarget& target) {
    // The same size feeds the camera and the quad's corners, so a 64 x 32 target gets a quad from
    // (0, 0) to (64, 32) with texture coordinates 0 to 1, whatever size the source has.
    const engine::Vector2 size = target.Size().ToFloat();
    renderer.Begin(
        engine::CameraPass(engine::Camera2D::PixelPerfect(size), &target, engine::Color(0, 0, 0, 0)));
    const std::uint32_t white = 0xFFFFFFFFu;
    renderer.SubmitQuad({.texture = &tex},
                        {engine::Vertex{{0, 0}, {0, 0}, white}, engine::Vertex{{0, size.y}, {0, 1}, white},
                         engine::Vertex{{size.x, size.y}, {1, 1}, white},
                         engine::Vertex{{size.x, 0}, {1, 0}, white}});
    renderer.End();
}

std::unique_ptr<RenderTarget> DrawnCopy(Renderer2D& renderer, const Texture& tex, int width, int height) {
    if (width <= 0 || height <= 0)
        throw runtime::ArgumentException("A scaled texture needs a positive width and height");
    // The target takes the source's filter; ExportToTexture reads it back from the colour texture,
    // which is how a scaled texture keeps the original's filter.
    auto target = std::make_unique<RenderTarget>(width, height, tex.Filter());
    DrawInto(renderer, tex, *target);
    return target;
}

} // namespace

std::vector<std::uint8_t> ExportScreenToPNG(engine::SceneRenderer& scene, engine::World& world,
                                            RenderTarget* target) {
    if (!target)
        throw runtime::NullReferenceException("The camera has no target render texture");
    scene.Render(world, target->Size().ToFloat(), target);
    Image image = target->ReadPixels();
    // Alpha is the last of four bytes per pixel, so the loop touches indices 3, 7, 11 and so on.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        image.pixels[i] = 255;
    return engine::EncodePng(image);
}

std::vector<std::uint8_t> ExportScreenToPNG(engine::SceneRenderer& scene, engine::World& world,
                                            RenderTarget* target, engine::Camera& camera,
                                            engine::Vector3 cameraPosition) {
    auto& transform = camera.GetTransform();
    const engine::Vector3 former = transform.Position();
    transform.SetPosition(cameraPosition);
    // A null target throws inside this block as well, so the camera returns to its former position
    // in that case too.
    try {
        auto png = ExportScreenToPNG(scene, world, target);
        transform.SetPosition(former);
        return png;
    } catch (...) {
        transform.SetPosition(former);
        throw;
    }
}

std::vector<std::uint8_t> ExportToPNG(const RenderTarget& rt) {
    return engine::EncodePng(rt.ReadPixels());
}

Texture ExportToTexture(const RenderTarget& rt) {
    return Texture(rt.ReadPixels(), {.filter = rt.ColorTexture().Filter()});
}

std::unique_ptr<RenderTarget> ExportToTempRT(Renderer2D& renderer, const Texture& tex) {
    return DrawnCopy(renderer, tex, tex.Width(), tex.Height());
}

Texture GetScaled(Renderer2D& renderer, const Texture& tex, int newWidth, int newHeight) {
    auto temp = DrawnCopy(renderer, tex, newWidth, newHeight);
    return ExportToTexture(*temp);
}

Image GetScaled(Renderer2D& renderer, const Image& image, int newWidth, int newHeight) {
    // The renderer draws textures, not memory, so the pixels become a temporary texture that has
    // to outlive the draw.
    const Texture source(image);
    auto temp = DrawnCopy(renderer, source, newWidth, newHeight);
    return temp->ReadPixels();
}

} // namespace toolkit::TextureExtensions
