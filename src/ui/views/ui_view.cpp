/*
 * Turns the animated view's progress events into awaitable shows and hides. A request stores a
 * completion source and a target progress, starts the animation and waits; `OnProgress`,
 * `OnDisable` or the next animation change releases it. One slot holds the pending wait, so it is
 * emptied before a new one goes in, and a request counter tells a resumed hide whether it is still
 * the latest.
 */
#include "ui/views/ui_view.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/animated_view.hpp"
#include "runtime/log.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"
#include "ui/screens/screen_types.hpp"

#include <cmath>

namespace ui {

namespace {
// With a target of 1, a progress of 0.99995 already counts as the end.
constexpr float ProgressTolerance = 1e-4f;
}

engine::RectTransform& UIView::UIRect() {
    if (!_rectTm) {
        auto* rect = Owner().GetRectTransform();
        if (!rect)
            throw runtime::InvalidCastException(GetTransform().Path() + ": not a user-interface object");
        _rectTm = rect;
    }
    return *_rectTm;
}

bool UIView::IsVisible() const {
    return _legacyView && _legacyView->IsVisible() && Owner().ActiveInHierarchy();
}

std::string UIView::ClassName() const {
    return TypeShortName(typeid(*this));
}

void UIView::Initialize() {
    // Both `Start` and each show or hide come through here; the guard keeps the progress
    // subscription single.
    if (_isInitialized)
        return;
    runtime::Log::Info("[UI][" + ClassName() + "] Initialize");
    _isInitialized = true;
    auto& view = toolkit::SceneObjectExtensions::GetExistingComponent<engine::AnimatedView>(&Owner());
    _legacyView = &view;
    _progress = view.ProgressChanged.Subscribe([this](float p) { OnProgress(p); });
}

runtime::Task<> UIView::ShowAsync(UIShowFlags flags) {
    engine::Ref<UIView> self(this);
    runtime::Log::Info("[UI][" + ClassName() + "] Show");
    Initialize();
    // Counted before the early return below, so that even a show that finds the view visible
    // overrides a hide still waiting.
    ++_latestRequest;
    Owner().SetActive(true);
    if (_legacyView->IsVisible())
        co_return;
    // Releases the waiter of an interrupted animation; overwriting its completion source would
    // leave it waiting.
    ReportAnimationFinished();
    if (HasFlag(flags, UIShowFlags::BringToFront))
        GetTransform().SetAsLastSibling();
    if (HasFlag(flags, UIShowFlags::Instant)) {
        _legacyView->Show(true);
        co_return;
    }
    runtime::TaskCompletionSource<> wait;
    // Source and target are set before the animation starts, so progress raised from within `Show`
    // already finds them.
    _animationEvent = wait;
    _animationTargetValue = 1;
    _legacyView->Show(false);
    co_await wait.GetTask();
}

runtime::Task<> UIView::HideAsync(UIHideFlags flags) {
    engine::Ref<UIView> self(this);
    runtime::Log::Info("[UI][" + ClassName() + "] Hide");
    Initialize();
    // If this hide is request 5 and a show makes it 6, the hide resumes, finds 5 is not 6 and
    // leaves the object active.
    const std::uint64_t request = ++_latestRequest;
    if (_legacyView->IsVisible()) {
        ReportAnimationFinished();
        if (HasFlag(flags, UIHideFlags::Instant)) {
            _legacyView->Hide(true);
        } else {
            runtime::TaskCompletionSource<> wait;
            _animationEvent = wait;
            _animationTargetValue = 0;
            _legacyView->Hide(false);
            co_await wait.GetTask();
        }
    }
    // A later show or hide took over while this one waited: it decides what the object does.
    if (self && !self->IsDestroyRequested() && request == self->_latestRequest)
        Owner().SetActive(false);
}

runtime::Task<> UIView::ShowAsync(bool instant) {
    return ShowAsync(instant ? UIShowFlags::BringToFront | UIShowFlags::Instant : UIShowFlags::BringToFront);
}

runtime::Task<> UIView::HideAsync(bool instant) {
    return HideAsync(instant ? UIHideFlags::Instant : UIHideFlags::None);
}

void UIView::OnProgress(float progress) {
    // Between animations the target is -1, which neither end of the animation matches: progress 0
    // is a full 1 away.
    if (std::fabs(progress - _animationTargetValue) <= ProgressTolerance)
        ReportAnimationFinished();
}

void UIView::OnDisable() {
    if (!GetWorld().IsTearingDown()) {
        ReportAnimationFinished();
        return;
    }
    auto pending = std::exchange(_animationEvent, std::nullopt);
    _animationTargetValue = -1;
    if (pending)
        pending->TrySetCanceled();
}

void UIView::ReportAnimationFinished() {
    // Take the wait out first: releasing it may resume a waiter that starts the next show or hide.
    auto pending = std::exchange(_animationEvent, std::nullopt);
    _animationTargetValue = -1;
    if (pending)
        pending->TrySetResult();
}

} // namespace ui
