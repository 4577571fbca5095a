// The tutorial's actions that talk through the speech bubble and hold the input overlay:
//
// - `ShowText` shows its texts one after another in the bubble. Without a waiting option it completes
//   once the first text is started and the texts then follow by themselves (the last one stays); with
//   one it completes after the player has gone past the last text and the bubble has hidden. A failure
//   while the bubble shows is swallowed: the shading is hidden at once and the action ends as usual.
//   Every run ends by releasing its locker and asking the overlay to fade its shading out.
// - `HideText` hides the bubble and waits for its hide.
// - `LockScreen` locks or releases the overlay under the tutorial's own locker and switches the
//   player's camera dragging off or on.
// - `HideShadingTutorialAction` starts the overlay's animated shading hide.
#pragma once

#include "engine/tween/tween.hpp"
#include "game/shell/api/camera_gestures.hpp"
#include "game/tutorial/api/screen_locker_id.hpp"
#include "game/tutorial/api/tutorial_bubble_view.hpp"
#include "game/tutorial/api/tutorial_step_contracts.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Localization;
}
namespace foundation {
class AsyncEvent;
}

namespace game {

class LockScreenView;

namespace Tutorial {

class ShowText final : public ITutorialAction, public std::enable_shared_from_this<ShowText> {
public:
    static constexpr const char* LockerId = "Tutorial.ShowText";

    ShowText(ShowTextOptions textOptions, float x, float y, bool isMirrored, std::string charNameTerm,
             std::vector<std::string> textTerms, bool showShading, bool hideShading);

    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

    ShowTextOptions TextOptions() const { return _textOptions; }
    bool ShowsShading() const { return _showShading; }
    int CurrentTermIndex() const { return _currentTermIndex; }

private:
    static runtime::Task<> RunAsync(std::shared_ptr<ShowText> self);
    void StartTextAnimation();
    void OnAnimationEnd();
    void OnClick();
    void ExitAction();
    void StopAnimation();
    std::string Translate(const std::string& term) const;

    ShowTextOptions _textOptions;
    float _x;
    float _y;
    bool _isMirrored;
    std::string _charNameTerm;
    std::vector<std::string> _textTerms;
    bool _showShading;
    bool _hideShading; ///< kept as the designer set it; it changes nothing
    ScreenLockerId _locker;

    int _currentTermIndex = 0;
    engine::TweenHandle _currentTween;
    std::shared_ptr<foundation::AsyncEvent> _ev;

    engine::Ref<TutorialBubbleView> _tutorialBubbleView;
    engine::Ref<LockScreenView> _lockScreenView;
    std::shared_ptr<engine::Localization> _texts;
};

class HideText final : public ITutorialAction {
public:
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    engine::Ref<TutorialBubbleView> _tutorialBubbleView;
};

class LockScreen final : public ITutorialAction {
public:
    explicit LockScreen(bool lock)
        : _lock(lock) {}
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    bool _lock;
    engine::Ref<LockScreenView> _lockScreenView;
    CameraGestures _cameraGestures;
};

class HideShadingTutorialAction final : public ITutorialAction {
public:
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    engine::Ref<LockScreenView> _lockScreenView;
};

} // namespace Tutorial
} // namespace game
