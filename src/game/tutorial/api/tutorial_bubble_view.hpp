// The tutorial's speech bubble: a text, an optional speaker's name, a tap hint and an OK button, one
// scene view of the interface bound once per location. The caller fills the texts and `OnBtnPress`
// and hides the bubble through the view's own hide. A tap on the bubble, or on its OK button, calls
// `OnBtnPress`.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"
#include "ui/views/ui_view.hpp"

#include <cstdint>
#include <functional>

namespace engine {
class Button;
class CanvasGroup;
class Graphic;
class Label;
class RectTransform;
class SceneObject;
} // namespace engine

namespace game {

/// How a shown text moves on: by itself, on a tap anywhere on the bubble, or on its OK button.
enum class ShowTextOptions : std::int32_t { None = 0, TapToContinue = 1, OkToContinue = 2 };

class TutorialBubbleView final : public ui::UIView {
public:
    /// The least distance, in canvas units, between the bubble and the canvas's edges.
    static constexpr float XOffset = 5;
    static constexpr float YOffset = 5;

    /// The view's own initialization, then the canvas's size.
    void Initialize() override;
    /// Places the bubble's centre at that fraction of the canvas ((0, 0) lower left), kept `XOffset`
    /// and `YOffset` inside its edges, shows the hint or the OK button for the option, and shows the
    /// view in front. Completes when the show has played.
    runtime::Task<> ShowAsync(ShowTextOptions textOptions, engine::Vector2 position);
    using ui::UIView::ShowAsync;
    /// Flips the background and the name horizontally.
    void SetMirrored(bool isMirrored);
    void SetOkBtnState(bool isVisible);

    engine::Label& BubbleText() const;
    engine::Label& NameTagText() const;
    /// The bubble's group: its input blocking catches taps while a text is shown.
    engine::CanvasGroup& Group() const;
    bool IsOkButtonShown() const;
    float TapHintAlpha() const;
    /// The bubble's centre relative to the canvas's centre.
    engine::Vector2 Position() const;
    engine::Vector2 CanvasSize() const { return {_screenWidth, _screenHeight}; }

    /// Called on a tap on the bubble; set and cleared by its users.
    std::function<void()> OnBtnPress;

    engine::Ref<engine::Label> _bubbleText;
    engine::Ref<engine::Label> _charNameTxt;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Button> _okBtn;
    engine::Ref<engine::CanvasGroup> _group;
    engine::Ref<engine::Graphic> _tapToContinue;
    engine::Ref<engine::SceneObject> _backgroundGo;
    engine::Ref<engine::RectTransform> _rootRect;
    /// The name's panel, hidden when the speaker has no name.
    engine::Ref<engine::SceneObject> _namePanel;

protected:
    void Awake() override;

private:
    void Press();

    float _screenWidth = 0;
    float _screenHeight = 0;
    bool _wired = false;
    runtime::Connection _click;
    runtime::Connection _okClick;
    engine::TweenHandle _hintFade;
};

} // namespace game
