/*
 * Renders the world's cameras into off-screen targets and reads the pixels back as images. Plain
 * shots go through the cached full-screen target, while blurred ones use a small temporary target
 * that Blur works on before the read. Bind must come first, since drawing passes the check in
 * Renderer.
 */
#include "toolkit/effects/rt_manager.hpp"

#include "engine/render/renderer2d.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/world.hpp"
#include "runtime/errors.hpp"

#include <algorithm>
#include <utility>

namespace toolkit {

using engine::RenderTarget;

void RtManager::Bind(engine::Renderer2D& renderer, engine::SceneRenderer& scene,
                     std::function<engine::Vector2Int()> screenSize) {
    _renderer = &renderer;
    _scene = &scene;
    _screen = std::move(screenSize);
}

engine::Renderer2D& RtManager::Renderer() const {
    // All three must be set, so callers may use _scene and _screen unchecked once this returns;
    // CurrentScreen and RenderCameras call it just for that.
    if (!_renderer || !_scene || !_screen)
        throw runtime::InvalidOperationException("RtManager is not bound to a renderer");
    return *_renderer;
}

engine::Vector2Int RtManager::CurrentScreen() const {
    Renderer();
    return _screen();
}

std::unique_ptr<RenderTarget> RtManager::LockRt(int w, int h) {
    return std::make_unique<RenderTarget>(w, h);
}

RenderTarget& RtManager::GetFullScreenTarget() {
    engine::Vector2Int screen = CurrentScreen();
    if (_fullscreenRt && _screenSize == screen)
        return *_fullscreenRt; // its contents are drawn over
    // References handed out earlier end here. If the allocation below throws, the pointer stays
    // empty and the next call tries again.
    FreeRt(_fullscreenRt);
    _fullscreenRt = LockRt(screen.x, screen.y);
    _screenSize = screen;
    return *_fullscreenRt;
}

void RtManager::RenderCameras(RenderTarget& rt) {
    Renderer();
    _scene->Render(GetWorld(), rt.Size().ToFloat(), &rt);
}

RenderTarget& RtManager::RenderCameras() {
    RenderTarget& rt = GetFullScreenTarget();
    RenderCameras(rt);
    return rt;
}

void RtManager::MakeScreenShot(engine::Image& result) {
    result = RenderCameras().ReadPixels();
}

engine::Image RtManager::MakeScreenShot() {
    engine::Image result;
    MakeScreenShot(result);
    return result;
}

void RtManager::MakeBlurredScreenShot(engine::Image& result) {
    engine::Vector2Int screen = CurrentScreen();
    int scale = std::max(1, _blurScale);
    // A 1920x1080 screen at scale 4 gives 480x270; the floor of 1 keeps a tiny screen from asking
    // for an empty target.
    RenderTarget shot(std::max(1, screen.x / scale), std::max(1, screen.y / scale));
    RenderCameras(shot);
    Blur(shot);
    result = shot.ReadPixels();
}

void RtManager::Blur(RenderTarget& rt) {
    engine::Renderer2D& renderer = Renderer();
    if (!_blurMaterial)
        throw runtime::InvalidOperationException("RtManager has no blur material");
    // Sizes must match because the loop swaps the two targets, and rt has to keep its size.
    if (!_temp || _temp->Size() != rt.Size())
        _temp = LockRt(rt.Width(), rt.Height());
    for (int i = 0; i < _blurIterations; ++i) {
        float radius = _blurInterpolation + _blurInterpolation * static_cast<float>(i);
        _blurMaterial->SetFloat(Uniforms::Radius, radius);
        // Across and up into the spare target, which then takes the place of the source.
        renderer.Blur(rt.ColorTexture(), *_temp, _blurMaterial->GetFloat(Uniforms::Radius));
        // Exchanges the objects themselves, not pointers, so the caller's rt holds the newest
        // result after each pass.
        std::swap(rt, *_temp);
    }
}

void RtManager::ResizeImage(engine::Image& src, engine::Vector2 maxSize) {
    engine::Vector2 size{static_cast<float>(src.width), static_cast<float>(src.height)};
    if (maxSize.x < size.x)
        size *= maxSize.x / size.x;
    // Tests the height already scaled by the width step: 400x200 into 200x50 becomes 200x100, then
    // 100x50.
    if (maxSize.y < size.y)
        size *= maxSize.y / size.y;
    int w = std::max(1, static_cast<int>(size.x)), h = std::max(1, static_cast<int>(size.y));
    if (w == src.width && h == src.height)
        return;
    engine::Image resized(w, h);
    // Picks one source pixel by integer division: from 400 to 100 wide, x = 3 reads column 12.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            resized.Set(x, y, src.At(x * src.width / w, y * src.height / h));
    src = std::move(resized);
}

} // namespace toolkit
