// Screenshots and texture copies through the renderer: a camera's view as PNG
// bytes, a render target read back into a texture, a texture drawn into a render target, and a
// texture scaled by drawing it at another size. Every call draws or reads on the GPU and waits for it
// (slow: screenshots and tools, not frames). Nothing may be inside a render pass when they are called;
// with the renderer's drawing switched off the pixels read back are undefined.
#pragma once

#include "engine/math/vector.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class RenderTarget;
class Renderer2D;
class SceneRenderer;
class Texture;
class World;
struct Image;
} // namespace engine

namespace toolkit::TextureExtensions {

/// Renders `world` once into `target` as the screen shows it (every enabled camera, canvases on top),
/// reads the pixels back as opaque colour (alpha dropped) and returns them as PNG bytes. No target is
/// a `runtime::NullReferenceException`.
std::vector<std::uint8_t> ExportScreenToPNG(engine::SceneRenderer& scene, engine::World& world,
                                            engine::RenderTarget* target);
/// The same with `camera`'s object moved to `cameraPosition` (world) for the shot; the former position
/// comes back afterwards, also when the export fails.
std::vector<std::uint8_t> ExportScreenToPNG(engine::SceneRenderer& scene, engine::World& world,
                                            engine::RenderTarget* target, engine::Camera& camera,
                                            engine::Vector3 cameraPosition);
/// The render target's pixels as PNG bytes (straight alpha).
std::vector<std::uint8_t> ExportToPNG(const engine::RenderTarget& rt);

/// A new texture of the render target's size holding its pixels.
engine::Texture ExportToTexture(const engine::RenderTarget& rt);
/// A new render target of the texture's size with the texture drawn into it; the caller owns it.
std::unique_ptr<engine::RenderTarget> ExportToTempRT(engine::Renderer2D& renderer,
                                                     const engine::Texture& tex);
/// `tex` drawn at `newWidth` x `newHeight` (with the texture's own filter) and read back as a new
/// texture. A side that is not positive is an `ArgumentException`.
engine::Texture GetScaled(engine::Renderer2D& renderer, const engine::Texture& tex, int newWidth,
                          int newHeight);
/// The same for pixels in memory.
engine::Image GetScaled(engine::Renderer2D& renderer, const engine::Image& image, int newWidth,
                        int newHeight);

} // namespace toolkit::TextureExtensions
