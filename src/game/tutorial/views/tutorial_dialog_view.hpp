// The scene side of the character dialog: two letterbox bands, two character slots that slide in from
// off screen, the typed line, the "tap to go on" mark, the skip button and the hinting hand. Portraits
// (`DialogCharacterView`) are made per dialog and put into the slots by the mediator.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/tutorial/api/dialog_models.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "ui/views/ui_view.hpp"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Graphic;
class Label;
class LocalizedLabel;
class RectTransform;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

/// A character's portrait: the neutral image and, under `_expressions`, one child per expression named
/// after it ("Happy", "Sad", ...). Exactly one is shown.
class DialogCharacterView final : public engine::Behaviour {
public:
    /// Shows the image of that expression; a missing one is a warning and the neutral image shows.
    void SetAnimation(DialogCharacterAnimation anim);
    /// Tints every image.
    void SetColor(const engine::Color& c);
    DialogCharacterAnimation Shown() const { return _shown; }

    engine::Ref<engine::SceneObject> _defaultView;
    engine::Ref<engine::Transform> _expressions;

private:
    DialogCharacterAnimation _shown = DialogCharacterAnimation::Neutral;
};

class TutorialDialogView final : public ui::UIView {
public:
    /// One side's place.
    struct Character {
        engine::Ref<engine::RectTransform> animRoot;
        engine::Ref<engine::Transform> imageRef;
        engine::Ref<engine::LocalizedLabel> name;
        engine::Ref<engine::SceneObject> panel;
        engine::Vector2 initialPos{0, 0};
        bool IsActive = false;
        engine::Vector3 BaseScale{1, 1, 1};
        engine::Ref<DialogCharacterView> Instance;
    };

    /// The view's show or hide together with the bands.
    runtime::Task<> ShowAsync(ui::UIShowFlags flags) override;
    runtime::Task<> HideAsync(ui::UIHideFlags flags) override;

    void SetText(const std::string& text, int maxVisibleChars);
    void SetMaxVisibleChars(int v);
    void SetNextPostEnabled(bool v);

    /// Slides the character in on that side; cancellable with the play.
    runtime::Task<> ShowCharacterAsync(DialogCharacterView& character, std::string nameTerm,
                                       DialogCharacterAnimation anim, DialogCharacterSide side,
                                       runtime::CancellationToken ct);
    runtime::Task<> HideCharacterAsync(DialogCharacterSide side, runtime::CancellationToken ct);
    void SetActiveCharacter(DialogCharacterSide side, bool isActive, bool forcePanelState);
    void SetAnim(DialogCharacterSide side, DialogCharacterAnimation anim);
    void ResetCharacter(DialogCharacterSide side);
    void ApplyActiveColor(Character& view);
    void SetClueAnimationState(bool isPlaying);
    void StopCutAnimation();

    Character& Slot(DialogCharacterSide side) {
        return side == DialogCharacterSide::Left ? _charLeft : _charRight;
    }
    engine::Transform& CharacterPoolRoot() const;
    engine::Label& Text() const;
    bool IsNextPostEnabled() const;
    float HandAlpha() const;
    float CutHeight() const;

    std::function<void()> NextClick;
    std::function<void()> SkipClick;

    // Scene data.
    engine::Ref<engine::RectTransform> _topCut;
    engine::Ref<engine::RectTransform> _bottomCut;
    float _cutHeight = 100;
    float _cutAnimTime = 0.25f;
    float _charAnimTime = 0.1f;
    float _inactiveScale = 0.75f;
    engine::Color _inactiveColor = engine::Color::White();
    engine::Ref<engine::RectTransform> _leftAnimRoot;
    engine::Ref<engine::Transform> _leftImageRef;
    engine::Ref<engine::LocalizedLabel> _leftName;
    engine::Ref<engine::SceneObject> _leftPanel;
    engine::Ref<engine::RectTransform> _rightAnimRoot;
    engine::Ref<engine::Transform> _rightImageRef;
    engine::Ref<engine::LocalizedLabel> _rightName;
    engine::Ref<engine::SceneObject> _rightPanel;
    engine::Ref<engine::Transform> _characterPoolRoot;
    engine::Ref<engine::Label> _text;
    engine::Ref<engine::SceneObject> _pNextPostEnabled;
    engine::Ref<engine::Button> _btNext;
    engine::Ref<engine::Button> _btNextText;
    engine::Ref<engine::Button> _btSkip;
    engine::Ref<engine::CanvasGroup> _handGraphic;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    runtime::Task<> AnimateShowAsync(bool needShow, bool instant);
    void SetPanel(Character& slot, bool shown);

    Character _charLeft;
    Character _charRight;
    engine::TweenHandle _fadingTween;
    engine::TweenHandle _handBob;
    std::vector<runtime::Connection> _clicks;
};

} // namespace game
