// The one input-lock overlay of the game, a view of the interface scene bound once per location.
//
// The interface is locked while at least one named holder (a locker) asks for it and no named
// exemption (an unlocker) is present. While locked a full-screen layer swallows every touch; its
// background button reports taps beside the allowed target (`OnBgClick`). A click-through area above
// that layer can be placed over one allowed button and forwards its touches to it. A shading layer
// darkens the screen evenly or everywhere but a circle around the target, and fades in and out.
//
// Popups that must stay usable under a tutorial lock register an unlocker from the end of their show
// until the start of their hide. Every holder removes what it added; nothing here guards against a
// holder that never unlocks.
//
// A click-through area placed while locked stays armed when an unlocker lifts the lock: it comes back
// when the last unlocker leaves, as long as the locker that held the lock when it was placed still
// does.
#pragma once

#include "engine/math/rect.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/tutorial/api/screen_locker_id.hpp"
#include "game/tutorial/api/shading_data.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Camera;
class Collider2D;
class Component;
class CanvasGroup;
class RectTransform;
class SceneObject;
} // namespace engine

namespace game {

class ITutorialButtonEcsComponent;
class ShadingData;
class TutorialEventTrigger;

class LockScreenView final : public engine::Behaviour {
public:
    enum class HideMode : std::int32_t { Instant = 0, WithAnimation = 1, WithDelayAndAnimation = 2 };

    // ---- lock state ----
    /// Adds the locker unless it is already there, then recomputes the state.
    void Lock(const ScreenLockerId& locker);
    /// Removes the locker if present, then recomputes the state (also when nothing was removed).
    void Unlock(const ScreenLockerId& locker);
    void AddUnlocker(const ScreenLockerId& unlocker);
    void RemoveUnlocker(const ScreenLockerId& unlocker);
    /// Hides the click-through area and removes every locker; the unlockers stay.
    void UnlockAll();
    /// Hides the click-through area, then locks. Completes at once.
    runtime::Task<> LockToButtonAsync(ScreenLockerId locker);
    /// Locks, then (with `showShading`) shows a spotlight around the button's collider, or around the
    /// shading data's circle when it overrides, and waits for its fade-in; then places the click-through
    /// area over the collider and forwards its touches. The caller unlocks with the same locker.
    runtime::Task<> LockByWorldButtonAsync(ScreenLockerId locker, ITutorialButtonEcsComponent& button,
                                           bool showShading, ShadingData shadingData);

    bool IsLocked() const { return _isLocked; }
    bool NeedLock() const { return !_lockers.empty(); }
    bool CanLock() const { return _unlockers.empty(); }
    const std::vector<ScreenLockerId>& Lockers() const { return _lockers; }
    const std::vector<ScreenLockerId>& Unlockers() const { return _unlockers; }

    /// Called when a tap misses the allowed target while locked; set and cleared by its users.
    std::function<void()> OnBgClick;

    // ---- click-through area ----
    /// No button: hides the area. Otherwise places it over the button and forwards its touches.
    void SubscribeButtonEvents(engine::Button* button);
    /// The same for a tappable object of the game world, placed over its collider's bounds.
    void SubscribeButtonEventsWorld(ITutorialButtonEcsComponent* button);
    void DisableEventTrigger();
    /// Places the area over the button; a click on it clears the area's entries and calls `callback`
    /// (the button itself is not clicked).
    void AddTrigger(std::function<void()> callback, engine::Button& button);
    /// Replaces the area's entries by five that pass click, down, up, enter and exit to the button;
    /// down only while the button exists and is active in the hierarchy.
    void SetTrigger(engine::Button& button);
    /// Whether the area is shown.
    bool IsEventTriggerShown() const;

    // ---- shading (each completes when its fade-in ends, or at once without one) ----
    runtime::Task<> ShowSolidShadingAsync();
    /// A spotlight whose side is the rectangle's diagonal clamped to 100..450 (overlay frame units).
    runtime::Task<> ShowSpotlightShadingAsync(engine::Rect visibleRect);
    runtime::Task<> ShowSpotlightShadingAsync(engine::Button& button);
    /// Without `overrideRect` as above; with it, a circle of `radius` button widths whose centre is
    /// moved by (x, y) button sizes, not clamped.
    runtime::Task<> ShowSpotlightShadingAsync(engine::Button& button, bool overrideRect, float x, float y,
                                              float radius);
    /// Around a collider's bounds, as for a rectangle.
    runtime::Task<> ShowSpotlightShadingAsync(const engine::Collider2D& collider);
    /// A circle of the data's world radius centred on its world point, not clamped.
    runtime::Task<> ShowSpotlightShadingAsync(const ShadingData& shadingData);
    /// Above half opacity: snaps to full. Otherwise fades to full in 0.25 s (real time).
    runtime::Task<> PlayShowAnimationAsync();
    /// Instant, or nothing shown: stops at once. Otherwise waits `ShadingHideTimeout` and fades out in
    /// 0.25 s (real time); both animated modes alike.
    void HideShading(HideMode mode);
    void StopAnimation();
    bool IsShadingShown() const;
    /// The shading's opacity, 0..1.
    float ShadingAlpha() const;
    /// The shading rectangle in the overlay frame (its centre and size).
    engine::Rect ShadingRect() const;
    bool IsSpotlight() const;

    // ---- geometry in the overlay frame (the parent rectangle of the click-through area) ----
    engine::RectTransform& EventTriggerParentRtm() const;
    /// The rectangle of an interface element seen by `camera` (null: an overlay canvas); a mirrored
    /// element's rectangle is moved left by its width.
    engine::Rect ElementToUI(const engine::RectTransform& element, const engine::Camera* camera) const;
    /// The rectangle in `parent` covered by a world box (centre, half-size) seen by the world camera.
    engine::Rect WorldBoundsToUI(engine::Vector3 center, engine::Vector2 extents,
                                 const engine::RectTransform& parent) const;
    /// The rectangle in `parent` covered by a collider's world bounds.
    engine::Rect ColliderToUI(const engine::Collider2D& collider, const engine::RectTransform& parent) const;
    /// Sizes the area to that rectangle and centres it there.
    void SetTriggerTransform(const engine::RectTransform& element, const engine::Camera* camera);
    void SetTriggerTransformByWorld(ITutorialButtonEcsComponent& button);

    bool ShowDebugArea() const;
    void SetShowDebugArea(bool shown);

    static void Reflect(runtime::ClassBuilder<LockScreenView>& t);

    // Scene data.
    engine::Ref<engine::CanvasGroup> _locker;
    engine::Ref<engine::Button> _bgButton;
    engine::Ref<TutorialEventTrigger> _eventTrigger;
    engine::Ref<engine::RectTransform> _eventTriggerTransform;
    engine::Ref<engine::CanvasGroup> _tmMask;
    engine::Ref<engine::SceneObject> _pCircleMask;
    engine::Ref<engine::SceneObject> _pSolidMask;
    engine::Ref<engine::Camera> _uiCamera;
    /// The location's world camera, set when the location's container is made.
    engine::Ref<engine::Camera> WorldCamera;
    engine::Ref<engine::SceneObject> _editorMarker;
    engine::Ref<engine::SceneObject> _debugArea;
    float _shadingHideTimeout = 0.25f;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void UpdateLockState();
    void ShowEventTrigger(bool shown);
    void Arm();
    runtime::Task<> ShowSpotlightAt(engine::Vector2 center, engine::Vector2 size);
    void SetShadingLook(bool spotlight);
    void PlaceTrigger(engine::Rect rect);
    /// Forwards the area's touches to `target`'s pointer handlers; down only while it is active.
    void ForwardTo(engine::Component& target);

    std::vector<ScreenLockerId> _lockers;
    std::vector<ScreenLockerId> _unlockers;
    bool _isLocked = false;
    /// The area was placed for this locker and waits to come back while it holds the lock.
    std::optional<ScreenLockerId> _armedFor;
    bool _armed = false;
    engine::TweenHandle _fade;
    runtime::Connection _bgClick;
};

} // namespace game
