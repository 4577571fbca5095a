/*
 * Blocks screen input while lockers hold it, lets one chosen button work through the block, and
 * darkens the rest of the screen around a spotlight. Changes to the locker and unlocker lists end
 * in UpdateLockState, which sets raycast blocking and shows or hides the click-through area. That
 * area is laid over a UI or world button and passes pointer events on to it, so a caller locks
 * first and subscribes the button afterwards. Rectangles for both the area and the spotlight are
 * computed in the local space of the area's parent. The shading is one mask whose show and hide
 * fades share a single tween handle, so starting one ends the other.
 */
#include "game/tutorial/api/lock_screen_view.hpp"

#include "engine/input/pointer/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/rect_utility.hpp"
#include "game/mission_view/api/view_contracts.hpp"
#include "game/tutorial/api/shading_data.hpp"
#include "game/tutorial/views/tutorial_event_trigger.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/controls/ui_tweens.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Length of both fades; a hide also waits _shadingHideTimeout before its fade begins.
constexpr float FadeSeconds = 0.25f;

std::string Joined(const std::vector<ScreenLockerId>& ids) {
    std::string text;
    for (const auto& id : ids) {
        if (!text.empty())
            text += ',';
        text += id.ToString();
    }
    return text;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

bool Contains(const std::vector<ScreenLockerId>& list, const ScreenLockerId& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Erasing the first match is enough, because Lock and AddUnlocker refuse duplicates.
bool Remove(std::vector<ScreenLockerId>& list, const ScreenLockerId& id) {
    auto at = std::find(list.begin(), list.end(), id);
    if (at == list.end())
        return false;
    list.erase(at);
    return true;
}

} // namespace

// ---- lock state ------------------------------------------------------------------------------------

void LockScreenView::Lock(const ScreenLockerId& locker) {
    // Locks are not counted: locking twice with one id leaves one entry, and a single Unlock
    // releases it.
    if (!Contains(_lockers, locker))
        _lockers.push_back(locker);
    UpdateLockState();
}

// An id that is not in the list removes nothing, but the lock state is still recomputed.
void LockScreenView::Unlock(const ScreenLockerId& locker) {
    Remove(_lockers, locker);
    // Disarming has to go with the locker. If _armed stayed set, a later Lock with the same id
    // would bring back the area with its old target and position. An area armed while there were
    // no lockers has no _armedFor and is left alone here.
    if (_armed && _armedFor && *_armedFor == locker)
        DisableEventTrigger();
    UpdateLockState();
}

void LockScreenView::AddUnlocker(const ScreenLockerId& unlocker) {
    if (!Contains(_unlockers, unlocker))
        _unlockers.push_back(unlocker);
    UpdateLockState();
}

void LockScreenView::RemoveUnlocker(const ScreenLockerId& unlocker) {
    Remove(_unlockers, unlocker);
    UpdateLockState();
}

// Clears the lockers only; the unlockers stay and keep their say in later lock decisions.
void LockScreenView::UnlockAll() {
    DisableEventTrigger();
    _lockers.clear();
    UpdateLockState();
}

// The old area is disarmed before Lock, since the state update inside Lock would otherwise show it
// again for the previous button. No button is attached here: that takes a later subscribe call,
// which also ties the area to the newest locker.
runtime::Task<> LockScreenView::LockToButtonAsync(ScreenLockerId locker) {
    DisableEventTrigger();
    Lock(locker);
    return runtime::Task<>::CompletedTask();
}

void LockScreenView::UpdateLockState() {
    runtime::Log::Info(std::string("UpdateLockState need=") + BoolText(NeedLock()) + " can=" +
                       BoolText(CanLock()) + " => " + Joined(_lockers) + " can=" + Joined(_unlockers));
    // NeedLock and CanLock must both hold. The result drives the raycast blocker, the area and the
    // marker below, so they change together.
    _isLocked = NeedLock() && CanLock();
    if (auto* locker = _locker.Get())
        locker->blocksRaycasts = _isLocked;
    // Hiding the area does not disarm it. If the lock drops for a while and returns, _armed is
    // still set and the area reappears, provided its locker is still listed or it was armed for
    // none.
    if (!_isLocked)
        ShowEventTrigger(false);
    else if (_armed && (!_armedFor || Contains(_lockers, *_armedFor)))
        ShowEventTrigger(true);
    if (auto* marker = _editorMarker.Get())
        marker->SetActive(_isLocked);
}

// ---- click-through area ----------------------------------------------------------------------------

void LockScreenView::ShowEventTrigger(bool shown) {
    if (auto* area = _eventTrigger.Get())
        area->Owner().SetActive(shown);
}

bool LockScreenView::IsEventTriggerShown() const {
    auto* area = _eventTrigger.Get();
    return area && area->Owner().ActiveSelf();
}

// Ties the area to the most recent locker. With lockers A and B it belongs to B: Unlock(A) leaves
// it working, Unlock(B) disarms it. With no lockers _armedFor is empty, and then no single Unlock
// takes the area away.
void LockScreenView::Arm() {
    _armed = true;
    _armedFor = _lockers.empty() ? std::nullopt : std::optional<ScreenLockerId>(_lockers.back());
    ShowEventTrigger(true);
}

void LockScreenView::DisableEventTrigger() {
    _armed = false;
    _armedFor.reset();
    ShowEventTrigger(false);
}

// A null button means there is nothing to let through, so the area is switched off. Otherwise the
// earlier target is replaced, because ForwardTo clears the entries before adding its own.
void LockScreenView::SubscribeButtonEvents(engine::Button* button) {
    if (!button) {
        DisableEventTrigger();
        return;
    }
    Arm();
    SetTriggerTransform(*button->Owner().GetRectTransform(), _uiCamera.Get());
    SetTrigger(*button);
}

// The button only lends its rectangle here: a click on the area runs the callback and is not
// passed to the button.
void LockScreenView::AddTrigger(std::function<void()> callback, engine::Button& button) {
    SetTriggerTransform(*button.Owner().GetRectTransform(), _uiCamera.Get());
    auto& area = *_eventTrigger;
    engine::Ref<TutorialEventTrigger> self(area);
    area.entries.clear();
    area.entries.push_back({TutorialEventTrigger::Kind::Click, [self, callback](engine::PointerEventData&) {
                                if (auto* trigger = self.Get())
                                    trigger->entries.clear();
                                auto copy = callback;
                                if (copy)
                                    copy();
                            }});
    Arm();
    area.SetEnabled(true);
}

void LockScreenView::SetTrigger(engine::Button& button) {
    ForwardTo(button);
}

// Makes the area act for the target by relaying five kinds of pointer event. Each relay looks up
// the matching handler interface when the event arrives, so a target that lacks one simply ignores
// that kind.
void LockScreenView::ForwardTo(engine::Component& target) {
    using Kind = TutorialEventTrigger::Kind;
    // The entries may outlive the target, so they hold a reference that can become empty. A
    // dynamic_cast of a null pointer gives null, which turns events for a vanished target into
    // no-ops.
    engine::Ref<engine::Component> ref(target);
    auto& area = *_eventTrigger;
    area.entries.clear();
    area.entries.push_back({Kind::Click, [ref](engine::PointerEventData& e) {
                                if (auto* h = dynamic_cast<engine::IPointerClickHandler*>(ref.Get()))
                                    h->OnPointerClick(e);
                            }});
    // Only the press checks that the target is active. Release and exit go through regardless, so
    // a target hidden while held down still gets the end of the gesture.
    area.entries.push_back({Kind::Down, [ref](engine::PointerEventData& e) {
                                auto* c = ref.Get();
                                if (!c || !c->Owner().ActiveInHierarchy())
                                    return;
                                if (auto* h = dynamic_cast<engine::IPointerDownHandler*>(c))
                                    h->OnPointerDown(e);
                            }});
    area.entries.push_back({Kind::Up, [ref](engine::PointerEventData& e) {
                                if (auto* h = dynamic_cast<engine::IPointerUpHandler*>(ref.Get()))
                                    h->OnPointerUp(e);
                            }});
    area.entries.push_back({Kind::Enter, [ref](engine::PointerEventData& e) {
                                if (auto* h = dynamic_cast<engine::IPointerEnterHandler*>(ref.Get()))
                                    h->OnPointerEnter(e);
                            }});
    area.entries.push_back({Kind::Exit, [ref](engine::PointerEventData& e) {
                                if (auto* h = dynamic_cast<engine::IPointerExitHandler*>(ref.Get()))
                                    h->OnPointerExit(e);
                            }});
    area.SetEnabled(true);
}

// The interface is cross-cast to engine::Component because ForwardTo needs an object it can
// reference. A null button passes through the cast as null and is caught by the check, and the
// collider is checked here because placing the area throws without one.
void LockScreenView::SubscribeButtonEventsWorld(ITutorialButtonEcsComponent* button) {
    auto* component = dynamic_cast<engine::Component*>(button);
    if (!button || !component || !button->Collider()) {
        DisableEventTrigger();
        return;
    }
    Arm();
    SetTriggerTransformByWorld(*button);
    ForwardTo(*component);
}

// Locks at once, shows the spotlight if asked, and only then opens the button, so input stays
// blocked during the fade. If this throws, the locker remains in the list and the caller has to
// Unlock it.
runtime::Task<> LockScreenView::LockByWorldButtonAsync(ScreenLockerId locker,
                                                       ITutorialButtonEcsComponent& button, bool showShading,
                                                       ShadingData shadingData) {
    DisableEventTrigger();
    Lock(locker);
    // Both references are taken before the wait, while the overlay and the button are known to
    // exist; afterwards they are the only way to tell.
    engine::Ref<LockScreenView> self(*this);
    auto* component = dynamic_cast<engine::Component*>(&button);
    engine::Ref<engine::Component> target(component);
    if (showShading) {
        engine::Rect rect;
        // The override describes a circle in world units at z 0. Its radius serves as both
        // half-extents, giving a square box twice the radius wide.
        if (shadingData.OverrideShading()) {
            const engine::Vector2 c = shadingData.Center();
            rect = WorldBoundsToUI({c.x, c.y, 0}, {shadingData.Radius(), shadingData.Radius()},
                                   EventTriggerParentRtm());
        } else {
            auto* collider = button.Collider();
            if (!collider)
                throw runtime::NullReferenceException("The world button has no collider");
            rect = ColliderToUI(*collider, EventTriggerParentRtm());
        }
        // A show that is stopped midway returns normally, because the cancellation is caught in
        // PlayShowAnimationAsync. The button is therefore still subscribed after an interrupted
        // fade.
        co_await ShowSpotlightShadingAsync(rect);
    }
    // A button that is not an engine::Component also ends up here, since its reference was empty
    // from the start.
    if (!self || !target)
        throw runtime::OperationCanceledException("The world button or the overlay is gone");
    SubscribeButtonEventsWorld(&button);
}

// ---- geometry --------------------------------------------------------------------------------------

engine::RectTransform& LockScreenView::EventTriggerParentRtm() const {
    // The area is positioned by its local position, so every rectangle meant for it must be
    // expressed in this parent's space.
    auto* parent = _eventTriggerTransform->Parent();
    auto* rect = parent ? parent->Owner().GetRectTransform() : nullptr;
    if (!rect)
        throw runtime::InvalidOperationException("The click-through area has no parent rectangle");
    return *rect;
}

// Goes from world corners to screen points and then into the parent's space. The element's own
// camera serves the first step and _uiCamera the second; they need not be the same.
engine::Rect LockScreenView::ElementToUI(const engine::RectTransform& element,
                                         const engine::Camera* camera) const {
    const auto corners = element.GetWorldCorners();
    // Corners 0 and 2 are opposite, so two points describe the whole box. Sorting them into low
    // and high keeps the size positive when the element is mirrored.
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    const engine::Vector2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    const engine::Vector2 high{std::max(a.x, b.x), std::max(a.y, b.y)};
    const engine::RectTransform& frame = EventTriggerParentRtm();
    // If the point cannot be projected onto the parent, the raw screen coordinates are used
    // instead of failing.
    const engine::Vector2 p0 =
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(frame, low, _uiCamera.Get())
            .value_or(low);
    const engine::Vector2 p1 =
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(frame, high, _uiCamera.Get())
            .value_or(high);
    engine::Rect rect = engine::Rect::MinMax({std::min(p0.x, p1.x), std::min(p0.y, p1.y)},
                                             {std::max(p0.x, p1.x), std::max(p0.y, p1.y)});
    if (element.LossyScale().x < 0)
        rect.x -= rect.width;
    return rect;
}

void LockScreenView::SetTriggerTransform(const engine::RectTransform& element, const engine::Camera* camera) {
    PlaceTrigger(ElementToUI(element, camera));
}

// Extents are half-sizes. They are laid along the camera's right and up axes rather than the
// world's, so the box faces the camera even when it is tilted or rolled.
engine::Rect LockScreenView::WorldBoundsToUI(engine::Vector3 center, engine::Vector2 extents,
                                             const engine::RectTransform& parent) const {
    const engine::Camera* world = WorldCamera.Get();
    engine::Vector3 right = engine::Vector3::Right();
    engine::Vector3 up = engine::Vector3::Up();
    if (world) {
        right = world->Owner().GetTransform().Right();
        up = world->Owner().GetTransform().Up();
    }
    const engine::Vector3 a = center + right * extents.x + up * extents.y;
    const engine::Vector3 b = center - right * extents.x - up * extents.y;
    // Two cameras take part: the world camera projects the point to the screen, and the UI camera
    // brings it into the parent's space. Swapping them would misplace the result.
    auto toLocal = [&](engine::Vector3 p) {
        const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(world, p);
        return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screen,
                                                                                _uiCamera.Get())
            .value_or(screen);
    };
    const engine::Vector2 pa = toLocal(a);
    const engine::Vector2 pb = toLocal(b);
    return engine::Rect::MinMax({std::min(pa.x, pb.x), std::min(pa.y, pb.y)},
                                {std::max(pa.x, pb.x), std::max(pa.y, pb.y)});
}

engine::Rect LockScreenView::ColliderToUI(const engine::Collider2D& collider,
                                          const engine::RectTransform& parent) const {
    const engine::Transform& t = collider.Owner().GetTransform();
    const engine::Vector3 scale = t.LossyScale();
    // Scale may be negative, hence the absolute values: a 2 by 1 box at scale (-1.5, 2) gives
    // extents (1.5, 1). A circle follows its larger axis, so radius 0.5 at scale (1, 3) gives 1.5.
    // Other collider types keep zero extents and yield an empty rectangle at their position.
    engine::Vector2 extents{0, 0};
    if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(&collider))
        extents = {std::abs(box->size.x * scale.x) / 2, std::abs(box->size.y * scale.y) / 2};
    else if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(&collider)) {
        const float r = circle->radius * std::max(std::abs(scale.x), std::abs(scale.y));
        extents = {r, r};
    }
    const engine::Vector3 at = t.Position();
    return WorldBoundsToUI({at.x + collider.offset.x, at.y + collider.offset.y, at.z}, extents, parent);
}

// Expects a rectangle in the parent's local space and places the area by its centre, not by a
// corner.
void LockScreenView::PlaceTrigger(engine::Rect rect) {
    auto& area = *_eventTriggerTransform;
    area.SetSizeDelta(rect.Size());
    const engine::Vector2 centre = rect.Center();
    area.SetLocalPosition({centre.x, centre.y, 0});
}

void LockScreenView::SetTriggerTransformByWorld(ITutorialButtonEcsComponent& button) {
    auto* collider = button.Collider();
    if (!collider)
        throw runtime::NullReferenceException("The world button has no collider");
    PlaceTrigger(ColliderToUI(*collider, EventTriggerParentRtm()));
}

bool LockScreenView::ShowDebugArea() const {
    auto* area = _debugArea.Get();
    return area && area->ActiveSelf();
}

void LockScreenView::SetShowDebugArea(bool shown) {
    if (auto* area = _debugArea.Get())
        area->SetActive(shown);
}

// ---- shading ---------------------------------------------------------------------------------------

void LockScreenView::SetShadingLook(bool spotlight) {
    // Exactly one of the two looks is on at a time, so IsSpotlight needs to ask only the circle.
    if (auto* circle = _pCircleMask.Get())
        circle->SetActive(spotlight);
    if (auto* solid = _pSolidMask.Get())
        solid->SetActive(!spotlight);
}

bool LockScreenView::IsSpotlight() const {
    auto* circle = _pCircleMask.Get();
    return circle && circle->ActiveSelf();
}

bool LockScreenView::IsShadingShown() const {
    auto* mask = _tmMask.Get();
    return mask && mask->Owner().ActiveInHierarchy();
}

float LockScreenView::ShadingAlpha() const {
    auto* mask = _tmMask.Get();
    return mask ? mask->Alpha() : 0.0f;
}

// Reverses ShowSpotlightAt, which stores centre and size: a mask at (50, 20) sized 100 by 100
// reads back as x 0, y -30.
engine::Rect LockScreenView::ShadingRect() const {
    auto& rect = *_tmMask->Owner().GetRectTransform();
    const engine::Vector2 size = rect.SizeDelta();
    const engine::Vector3 at = rect.LocalPosition();
    return {at.x - size.x * 0.5f, at.y - size.y * 0.5f, size.x, size.y};
}

runtime::Task<> LockScreenView::ShowSolidShadingAsync() {
    // An earlier spotlight may have left the mask off centre, so it returns to the origin before
    // covering the screen.
    _tmMask->Owner().GetRectTransform()->SetLocalPosition({0, 0, 0});
    _tmMask->Owner().SetActive(true);
    SetShadingLook(false);
    return PlayShowAnimationAsync();
}

runtime::Task<> LockScreenView::ShowSpotlightAt(engine::Vector2 center, engine::Vector2 size) {
    auto& rect = *_tmMask->Owner().GetRectTransform();
    rect.SetSizeDelta(size);
    rect.SetLocalPosition({center.x, center.y, 0});
    SetShadingLook(true);
    return PlayShowAnimationAsync();
}

// Takes the diagonal as the side, so that a circle of that diameter reaches the corners, within
// limits: 30 by 40 has diagonal 50 and is raised to 100, while 300 by 400 has 500 and is cut to
// 450.
runtime::Task<> LockScreenView::ShowSpotlightShadingAsync(engine::Rect visibleRect) {
    const float side =
        std::clamp(std::sqrt(visibleRect.width * visibleRect.width + visibleRect.height * visibleRect.height),
                   100.0f, 450.0f);
    const engine::Vector2 centre = visibleRect.Center();
    // Halfway between the target's centre and the centre of a spotlight resting on the target's
    // bottom edge. For y 0 and size 60 by 80 the side is 100, so the result is (40 + 50) / 2 = 45,
    // slightly above the middle.
    const float y = (centre.y + (visibleRect.y + side / 2)) / 2;
    return ShowSpotlightAt({centre.x, y}, {side, side});
}

runtime::Task<> LockScreenView::ShowSpotlightShadingAsync(engine::Button& button) {
    return ShowSpotlightShadingAsync(ElementToUI(*button.Owner().GetRectTransform(), _uiCamera.Get()));
}

runtime::Task<> LockScreenView::ShowSpotlightShadingAsync(engine::Button& button, bool overrideRect, float x,
                                                          float y, float radius) {
    if (!overrideRect)
        return ShowSpotlightShadingAsync(button);
    SetShadingLook(true);
    const engine::RectTransform& element = *button.Owner().GetRectTransform();
    engine::Rect r = ElementToUI(element, _uiCamera.Get());
    const engine::Vector2 own = element.Size();
    // x and y are fractions of the element's own size: with width 200, x = 0.5 moves the centre by
    // 100.
    const engine::Vector2 centre = r.Center() + engine::Vector2{own.x * x, own.y * y};
    r.x = centre.x - r.width * 0.5f;
    r.y = centre.y - r.height * 0.5f;
    // Both sides come from the width, which keeps the spotlight square: width 200 and radius 1.5
    // give 300 by 300. The 100 to 450 limits do not apply on this path.
    r.width = own.x * radius;
    r.height = own.x * radius;
    return ShowSpotlightAt(r.Center(), r.Size());
}

runtime::Task<> LockScreenView::ShowSpotlightShadingAsync(const engine::Collider2D& collider) {
    return ShowSpotlightShadingAsync(ColliderToUI(collider, EventTriggerParentRtm()));
}

// Goes straight to ShowSpotlightAt, so the size is not clamped and the centre is not raised. The
// override in LockByWorldButtonAsync takes the rectangle overload instead and gets both
// adjustments.
runtime::Task<> LockScreenView::ShowSpotlightShadingAsync(const ShadingData& shadingData) {
    const engine::Vector2 c = shadingData.Center();
    const engine::Rect box =
        WorldBoundsToUI({c.x, c.y, 0}, {shadingData.Radius(), shadingData.Radius()}, EventTriggerParentRtm());
    // The circle sits on the point it is given: the box's centre, like every other spotlight.
    return ShowSpotlightAt(box.Center(), box.Size());
}

runtime::Task<> LockScreenView::PlayShowAnimationAsync() {
    // Ends a pending hide first, whose completion would otherwise switch off the shading being
    // shown. It also deactivates the mask, which is why the mask is activated again below.
    StopAnimation();
    engine::CanvasGroup& mask = *_tmMask;
    mask.Owner().SetActive(true);
    // A mask that is already mostly opaque jumps to full, so moving from one shading to another
    // does not flicker. An instant hide leaves alpha as it was, so a show after it can take this
    // path too.
    if (mask.Alpha() > 0.5f) {
        mask.SetAlpha(1);
        co_return;
    }
    engine::Ref<engine::CanvasGroup> group(mask);
    _fade = ui::UiTweens::Of(GetWorld())
                .To([group] { return group ? group->Alpha() : 0.0f; },
                    [group](float a) {
                        if (auto* g = group.Get())
                            g->SetAlpha(a);
                    },
                    1.0f, FadeSeconds)
                .SetEase(engine::Ease::OutCubic)
                .SetUnscaledTime()
                .SetTarget(mask);
    // Waits on a copy, because _fade may be emptied or replaced by another show or hide while this
    // one is suspended.
    engine::TweenHandle fade = _fade;
    try {
        co_await fade.AwaitCompletion();
    } catch (const runtime::OperationCanceledException&) {
        // Stopped: the show ends with it.
    }
}

void LockScreenView::HideShading(HideMode mode) {
    auto* mask = _tmMask.Get();
    // With nothing visible to fade, a faded hide becomes an instant one, which also spares the
    // delay.
    if (mode == HideMode::Instant || !mask || !mask->Owner().ActiveInHierarchy() || mask->Alpha() <= 0) {
        StopAnimation();
        return;
    }
    // Only the tween is killed here. StopAnimation would deactivate the mask as well, leaving
    // nothing to fade out.
    _fade.Kill();
    engine::Ref<engine::CanvasGroup> group(*mask);
    engine::Ref<LockScreenView> self(*this);
    _fade = ui::UiTweens::Of(GetWorld())
                .To([group] { return group ? group->Alpha() : 0.0f; },
                    [group](float a) {
                        if (auto* g = group.Get())
                            g->SetAlpha(a);
                    },
                    0.0f, FadeSeconds)
                .SetDelay(_shadingHideTimeout)
                .SetEase(engine::Ease::OutCubic)
                .SetUnscaledTime()
                .SetTarget(*mask)
                .OnComplete([self] {
                    // At alpha 0 the mask is still active, so the instant path runs once more to
                    // deactivate it.
                    if (auto* view = self.Get())
                        view->HideShading(HideMode::Instant);
                });
}

void LockScreenView::StopAnimation() {
    auto* mask = _tmMask.Get();
    if (!mask)
        return;
    // The handle is emptied before the kill, so whatever runs as a result of Kill already finds no
    // current fade.
    auto fade = std::exchange(_fade, engine::TweenHandle());
    fade.Kill();
    mask->Owner().SetActive(false);
}

// ---- life ------------------------------------------------------------------------------------------

void LockScreenView::Awake() {
    // Puts the overlay into a known state whatever the scene had switched on: debug area,
    // click-through area and shading off, and blocking derived from the current lists.
    Owner().SetActive(true);
    SetShowDebugArea(false);
    ShowEventTrigger(false);
    HideShading(HideMode::Instant);
    UpdateLockState();
    if (auto* button = _bgButton.Get()) {
        engine::Ref<LockScreenView> self(*this);
        // OnBgClick is read at click time, so it may be assigned or changed after Awake.
        _bgClick = button->onClick.Subscribe([self] {
            auto* view = self.Get();
            if (!view || !view->OnBgClick)
                return;
            // Runs a copy, so the callback may replace or clear OnBgClick while it is executing.
            auto callback = view->OnBgClick;
            callback();
        });
    }
}

void LockScreenView::OnDisable() {
    // Without this the mask would still be marked active, in mid-fade, when the object is enabled
    // again.
    StopAnimation();
}

// Lists the scene references and the hide delay. Lock lists, arming and the fade handle are
// run-time state and stay out. The names are plain strings, so renaming a member does not change
// its registered name.
void LockScreenView::Reflect(runtime::ClassBuilder<LockScreenView>& t) {
    t.Field("_locker", &LockScreenView::_locker)
        .Field("_bgButton", &LockScreenView::_bgButton)
        .Field("_eventTrigger", &LockScreenView::_eventTrigger)
        .Field("_eventTriggerTransform", &LockScreenView::_eventTriggerTransform)
        .Field("_tmMask", &LockScreenView::_tmMask)
        .Field("_pCircleMask", &LockScreenView::_pCircleMask)
        .Field("_pSolidMask", &LockScreenView::_pSolidMask)
        .Field("_uiCamera", &LockScreenView::_uiCamera)
        .Field("WorldCamera", &LockScreenView::WorldCamera)
        .Field("_editorMarker", &LockScreenView::_editorMarker)
        .Field("_debugArea", &LockScreenView::_debugArea)
        .Field("_shadingHideTimeout", &LockScreenView::_shadingHideTimeout);
}

} // namespace game
