// A frame-time overlay for development builds: smooths the real frame time every frame and, while
// `Show` is on, keeps the text "16.7 ms (60 fps)" and draws it as a cyan label across the top of the
// screen in the immediate-mode drawing pass.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/scene/component.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace framework {

/// How a label is drawn in the immediate-mode pass.
struct LabelStyle {
    enum class Anchor { UpperLeft, UpperCenter, MiddleCenter };
    Anchor alignment = Anchor::UpperLeft;
    int fontSize = 0;
    engine::Color textColor;
};

/// The immediate-mode drawing pass, as overlays see it.
class IImmediateGui {
public:
    virtual ~IImmediateGui() = default;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual void Label(const engine::Rect& rect, std::string_view text, const LabelStyle& style) = 0;
};

class FPSDisplay final : public engine::Behaviour {
public:
    bool Show = false;

    /// 1 over the smoothed frame time (infinite before the first frame).
    float FPS() const { return 1.0f / _deltaTime; }
    float SmoothedDeltaTime() const { return _deltaTime; }
    const std::string& Text() const { return _text; }

    /// Moves the smoothed time a tenth of the way to this frame's real time; updates the text while
    /// shown. `Update` calls it with the world's unscaled frame time.
    void Step(float unscaledDeltaTime);
    /// Draws the text while shown. The label's rectangle and style are fixed at the first drawing: the
    /// screen's width and a fiftieth of its height.
    void OnGUI(IImmediateGui& gui);

    const std::optional<engine::Rect>& LabelRect() const { return _rect; }
    const std::optional<LabelStyle>& Style() const { return _style; }

protected:
    void Update() override;

private:
    float _deltaTime = 0;
    std::string _text;
    std::optional<engine::Rect> _rect;
    std::optional<LabelStyle> _style;
};

} // namespace framework
