// The tutorial's bouncing arrow, one scene view of the interface bound once per location. It stands
// above, below or to the left of a target and bounces towards it until hidden.
//
// Shown at an interface element, the arrow's rectangle becomes a child of that element (or of the
// element's `TutorialArrowRoot`), so it follows it. It keeps only a handle to it: each frame, when the
// element is about to be destroyed or is deactivated (pooled), the arrow goes back under its own
// parent, hidden, before it could go with it. Shown at a rectangle, it stands under its own parent,
// whose coordinates are those of the input overlay's frame.
#pragma once

#include "engine/math/rect.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "runtime/tasks/task.hpp"

#include <cstdint>

namespace engine {
class Canvas;
class Graphic;
class RectTransform;
class SceneObject;
class Transform;
} // namespace engine

namespace game {

enum class TutorialArrowDirection : std::int32_t { Top = 0, Down = 1, Left = 2 };

/// Placed on a target: the rectangle an arrow for that target attaches to instead of the target.
class TutorialArrowRoot final : public engine::Behaviour {
public:
    engine::RectTransform* ArrowRoot() const { return _arrowRoot.Get(); }
    engine::Ref<engine::RectTransform> _arrowRoot;
};

class TutorialArrowView final : public engine::Behaviour {
public:
    /// One leg of the bounce.
    static constexpr float ArrowAnimationDuration = 0.5f;
    /// The fade in and out of the arrow's image.
    static constexpr float Duration = 0.35f;
    /// The sorting layer and order of the arrow's canvas when it is told to ignore the interface's
    /// sorting. A world without that layer draws it on the default one.
    static constexpr const char* OverlaySortingLayerName = "Overlay";
    static constexpr int OverlaySortingOrder = 300;
    /// The render layer of interface objects.
    static constexpr int UiLayer = 5;

    /// Shows the arrow at a rectangle in its parent's coordinates; completes when the fade-in ends.
    runtime::Task<> ShowAsync(engine::Rect uiBounds, TutorialArrowDirection direction);
    /// Shows the arrow attached to an interface element; completes when the fade-in ends, or at once
    /// without a target (the arrow then counts as visible until the next hide). The arrow takes the
    /// target's render layer. With `ignoreUISorting` its canvas sorts on its own, on the overlay layer;
    /// otherwise it sorts on its own exactly when the target is not on the interface's layer.
    runtime::Task<> ShowAsync(engine::SceneObject* target, TutorialArrowDirection direction,
                              bool ignoreUISorting, bool isWorldCanvas);
    /// Goes back under its parent and fades out (at once with `instant`).
    runtime::Task<> HideAsync(bool instant);
    /// Stops the bounce (at its end) and the image's fades.
    void KillTween();

    bool IsVisible() const { return _isVisible; }
    engine::Transform* Parent() const;
    engine::RectTransform* Arrow() const { return _rect.Get(); }
    /// The image's opacity.
    float Alpha() const;
    /// Where the bounce starts and ends, in the arrow's parent's coordinates.
    engine::Vector2 BounceStart() const { return _bounceStart; }
    engine::Vector2 BounceEnd() const { return _bounceEnd; }

    engine::Vector2 _offset{0, 80};
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::Graphic> _image;
    engine::Ref<engine::Canvas> _arrowCanvas;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Begin();
    void Place(engine::Vector2 point, TutorialArrowDirection direction);
    runtime::Task<> FadeInAsync();
    void Detach();

    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::SceneObject> _attachedTo;
    engine::TweenHandle _arrowTween;
    engine::TweenHandle _fade;
    engine::Vector2 _bounceStart{0, 0};
    engine::Vector2 _bounceEnd{0, 0};
    bool _isVisible = false;
    bool _attached = false;
};

} // namespace game
