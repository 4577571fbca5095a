/*
 * Smooths the frame time on every update, shown or not, so the figure is already settled when the
 * overlay is switched on.
 */
#include "framework/debug/fps_display.hpp"

#include "engine/scene/world.hpp"
#include "runtime/text/format.hpp"

namespace framework {

void FPSDisplay::Update() {
    Step(GetWorld().GetTime().unscaledDeltaTime);
}

void FPSDisplay::Step(float unscaledDeltaTime) {
    // With a smoothed 20 ms and a frame of 30 ms the new value is 21 ms.
    _deltaTime += (unscaledDeltaTime - _deltaTime) * 0.1f;
    if (Show)
        _text = runtime::Format("{0:0.0} ms ({1:0.} fps)", _deltaTime * 1000.0f, 1.0f / _deltaTime);
}

void FPSDisplay::OnGUI(IImmediateGui& gui) {
    if (!Show)
        return;
    // Integer arithmetic rounds down: a height of 1080 gives 21.
    const int height = gui.ScreenHeight() * 2 / 100;
    if (!_rect)
        _rect = engine::Rect(0, 0, static_cast<float>(gui.ScreenWidth()), static_cast<float>(height));
    if (!_style)
        _style = LabelStyle{LabelStyle::Anchor::UpperLeft, height, engine::Color{0, 1, 1, 1}};
    gui.Label(*_rect, _text, *_style);
}

} // namespace framework
