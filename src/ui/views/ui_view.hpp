// The scene side of a screen: a component whose show and hide play the animated view on the same object
// and can be awaited. A wait ends when the animation reaches its end, when the object is disabled (by
// the hide itself, a parent or destruction), or when a later show or hide of the same view begins.
// Of overlapping requests the latest decides: a hide that was superseded completes without
// deactivating the object.
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <cstdint>
#include <optional>

namespace engine {
class AnimatedView;
class RectTransform;
} // namespace engine

namespace ui {

enum class UIShowFlags : std::int32_t { None = 0, BringToFront = 1, Instant = 2, Default = 1 };
enum class UIHideFlags : std::int32_t { None = 0, Instant = 2, Default = 0 };
constexpr UIShowFlags operator|(UIShowFlags a, UIShowFlags b) {
    return static_cast<UIShowFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(UIShowFlags set, UIShowFlags flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}
constexpr bool HasFlag(UIHideFlags set, UIHideFlags flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}

class UIView : public engine::Behaviour {
public:
    /// The object's rectangle transform (cached).
    engine::RectTransform& UIRect();
    /// The animated view exists and is showing or shown, and the object is active in the hierarchy.
    bool IsVisible() const;

    /// Once: logs "[UI][<class>] Initialize" and takes the animated view of its own object (required).
    virtual void Initialize();
    /// Activates the object and shows the animated view; completes when the show has played.
    virtual runtime::Task<> ShowAsync(UIShowFlags flags);
    /// Hides the animated view and then deactivates the object (also when it was not visible).
    virtual runtime::Task<> HideAsync(UIHideFlags flags);
    /// `BringToFront` with `Instant` when `instant`, else `BringToFront`.
    runtime::Task<> ShowAsync(bool instant);
    /// `Instant` when `instant`, else `None`.
    runtime::Task<> HideAsync(bool instant);

protected:
    void Start() override { Initialize(); }
    /// A show or hide cut short by deactivation completes; when the whole world is torn down it is
    /// cancelled instead, so that no waiter resumes into services that are already gone.
    void OnDisable() override;
    /// The class name in log lines.
    std::string ClassName() const;

private:
    void OnProgress(float progress);
    void ReportAnimationFinished();

    engine::Ref<engine::AnimatedView> _legacyView;
    engine::Ref<engine::RectTransform> _rectTm;
    float _animationTargetValue = -1;
    std::optional<runtime::TaskCompletionSource<>> _animationEvent;
    bool _isInitialized = false;
    std::uint64_t _latestRequest = 0;
    runtime::Connection _progress;
};

} // namespace ui
