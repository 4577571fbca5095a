// The logic of the black screen: after 0.1 s of real time the text is typed at 80 letters a second of
// game time, held for max(1, letters / 30) s of real time, emptied, and the screen closes itself. A
// hide from outside cancels the sequence, which still asks to close.
#pragma once

#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Localization;
}
namespace runtime {
class FrameScheduler;
}

namespace game {

class TutorialBlackScreenView;

class TutorialBlackScreenMediator final : public runtime::di::IDisposable {
public:
    static constexpr float LettersPerSecond = 80;
    static constexpr float ScreenDelayBefore = 0.1f;
    /// Letters per second of the holding time.
    static constexpr float ScreenDelayAfter = 30;

    TutorialBlackScreenMediator(TutorialBlackScreenView& view, const engine::Localization* texts,
                                runtime::FrameScheduler& frames);
    ~TutorialBlackScreenMediator() override;

    runtime::Task<> ShowAsync(std::string term, std::function<void()> goBack);
    runtime::Task<> HideAsync();
    void Dispose() override;

    bool IsTyping() const { return _textAnimation.IsActive(); }

private:
    static runtime::Task<> SequenceAsync(TutorialBlackScreenMediator* self, std::string term,
                                         std::function<void()> goBack, runtime::CancellationToken ct);

    /// The view goes with its location's scene: a hide after that leaves it alone.
    engine::Ref<TutorialBlackScreenView> _view;
    const engine::Localization* _texts;
    runtime::FrameScheduler& _frames;
    std::shared_ptr<runtime::CancellationTokenSource> _cts;
    engine::TweenHandle _textAnimation;
    runtime::TaskScope _tasks;
};

} // namespace game
