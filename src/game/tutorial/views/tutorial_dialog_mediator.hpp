// The logic of the character dialog: reads the dialog, makes the portraits, then plays the lines while
// the screen is shown. Each showing plays under its own cancellation source; a hide or a skip cancels
// it, and only a play whose source is still the current one closes the screen when it ends. Typing
// runs at 80 letters a second of game time; the tap that moves on is taken from 0.1 s after a line
// started; the hint shows after 8 s of game time without a tap.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/tutorial/api/dialog_models.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace app {
class IDbContext;
}
namespace engine {
class Localization;
class SceneLoader;
} // namespace engine
namespace foundation {
class AsyncEvent;
}
namespace runtime {
class FrameScheduler;
}

namespace game {

class DialogCharacterView;
class IAnalyticsController;
class TutorialDialogView;

class TutorialDialogMediator final : public runtime::di::IDisposable {
public:
    static constexpr float LettersPerSecond = 80;
    static constexpr float MinDelayForAllowTap = 0.1f;
    static constexpr float DelayBeforeTapClueSec = 8;

    struct Services {
        TutorialDialogView& View;
        const app::IDbContext& Data;
        engine::SceneLoader& Loader;
        const engine::Localization* Texts = nullptr;
        runtime::FrameScheduler& Frames;
        IAnalyticsController* Analytics = nullptr;
    };
    /// What a side shows for a line.
    struct SideState {
        DialogCharacterModel* Character = nullptr;
        DialogCharacterAnimation Animation = DialogCharacterAnimation::Neutral;
        bool IsActive = false;
    };

    explicit TutorialDialogMediator(Services services);
    ~TutorialDialogMediator() override;

    /// Reads the dialog (an unknown id fails), makes the portraits (a failed one is logged and fails
    /// the show), shows the view and starts playing without waiting for the play.
    runtime::Task<> ShowAsync(app::DbEntityId dialogId, std::function<void()> goBack);
    /// Stops the play, destroys the portraits and hides the view.
    runtime::Task<> HideAsync();
    void Dispose() override;

    /// The tap: completes the line being typed, or goes on once the line waits for it.
    void ButtonClick();
    void SetClueAnimationState(bool isPlaying);
    SideState GetCharacter(int index, DialogCharacterSide side) const;

    bool IsTyping() const { return _textAnimation.IsActive(); }
    bool WaitsForTap() const { return _nextPostDelay != nullptr; }
    bool IsPlaying() const { return _cts != nullptr; }

private:
    static runtime::Task<> PlayAsync(TutorialDialogMediator* self, std::function<void()> goBack,
                                     std::shared_ptr<runtime::CancellationTokenSource> source);
    runtime::Task<> PlayLinesAsync(runtime::CancellationToken ct);
    runtime::Task<> ShowSideAsync(DialogCharacterModel* model, DialogCharacterSide side,
                                  DialogCharacterAnimation anim, bool isActive,
                                  runtime::CancellationToken ct);
    runtime::Task<> HideSideAsync(DialogCharacterSide side, runtime::CancellationToken ct);
    runtime::Task<> TypeAsync(std::string text, runtime::CancellationToken ct);
    void Skip();
    void PreloadCharacters();
    std::string Translate(const std::string& term) const;

    Services _s;
    engine::Ref<TutorialDialogView> _viewRef;
    const DialogModel* _dialog = nullptr;
    std::array<DialogCharacterModel*, 2> _visibleCharacters{nullptr, nullptr};
    std::vector<std::pair<const DialogCharacterModel*, engine::Ref<DialogCharacterView>>> _characterImages;
    std::shared_ptr<runtime::CancellationTokenSource> _cts;
    std::shared_ptr<foundation::AsyncEvent> _nextPostDelay;
    engine::TweenHandle _textAnimation;
    engine::TweenHandle _clueTween;
    runtime::TaskScope _tasks;
};

} // namespace game
