// Screenshots of what the world's cameras draw, plain or blurred, through one reusable full-screen
// render target (kept while the screen size stays), and shrinking of images to a maximum size. Needs
// the renderer's GL context; `Bind` gives it the renderer, the scene renderer and the screen size.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/render/image.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_target.hpp"
#include "engine/scene/component.hpp"

#include <functional>
#include <memory>

namespace engine {
class Renderer2D;
class SceneRenderer;
} // namespace engine

namespace toolkit {

class RtManager final : public engine::Behaviour {
public:
    struct Uniforms {
        static constexpr const char* Radius = "_Radius";
    };

    /// The radius step of the blur (0..1): iteration i blurs with (i + 1) times it.
    float _blurInterpolation = 1;
    /// 1..8.
    int _blurIterations = 1;
    /// Required for blurred shots; its "_Radius" is set for each iteration.
    std::shared_ptr<engine::Material> _blurMaterial;
    /// Blurred shots are the screen size divided by this.
    int _blurScale = 4;

    /// The renderers must outlive the component; `screenSize` answers the screen's pixels.
    void Bind(engine::Renderer2D& renderer, engine::SceneRenderer& scene,
              std::function<engine::Vector2Int()> screenSize);

    static std::unique_ptr<engine::RenderTarget> LockRt(int w, int h);
    static void FreeRt(std::unique_ptr<engine::RenderTarget>& rt) { rt.reset(); }

    /// The full-screen target, made again only when the screen size changed.
    engine::RenderTarget& GetFullScreenTarget();
    /// Draws every camera of the world into `rt`.
    void RenderCameras(engine::RenderTarget& rt);
    engine::RenderTarget& RenderCameras();

    /// The screen's picture into `result` (resized when its size differs).
    void MakeScreenShot(engine::Image& result);
    engine::Image MakeScreenShot();
    /// The screen's picture at 1 / `_blurScale` of each side, blurred.
    void MakeBlurredScreenShot(engine::Image& result);
    /// `_blurIterations` blurs of `rt` in place, the radius growing by `_blurInterpolation` each time.
    void Blur(engine::RenderTarget& rt);

    /// Shrinks `src` (keeping its aspect) so that it fits `maxSize`; a smaller image stays as it is.
    static void ResizeImage(engine::Image& src, engine::Vector2 maxSize);

    /// The full-screen target's size, (0, 0) before the first.
    engine::Vector2Int ScreenSize() const { return _screenSize; }
    const engine::RenderTarget* FullScreenTarget() const { return _fullscreenRt.get(); }

private:
    engine::Renderer2D& Renderer() const;
    engine::Vector2Int CurrentScreen() const;

    engine::Renderer2D* _renderer = nullptr;
    engine::SceneRenderer* _scene = nullptr;
    std::function<engine::Vector2Int()> _screen;
    std::unique_ptr<engine::RenderTarget> _fullscreenRt;
    std::unique_ptr<engine::RenderTarget> _temp;
    engine::Vector2Int _screenSize{0, 0};
};

} // namespace toolkit
