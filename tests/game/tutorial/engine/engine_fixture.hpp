// The tutorial engine over a test container: the game context, a stepped frame scheduler, a screen
// manager that only records, an input-lock overlay on a bare scene object, and an action node
// ("Tests.Recorded") whose actions write their name to a journal and can be held open by the test.
#pragma once

#include "../tutorial_fixture.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/engine/tutorial_after_step.hpp"
#include "game/tutorial/engine/tutorial_controller.hpp"
#include "game/tutorial/engine/tutorial_document.hpp"
#include "game/tutorial/engine/tutorial_factories.hpp"
#include "game/tutorial/engine/tutorial_progress_controller.hpp"
#include "game/tutorial/engine/tutorial_steps_builder.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "ui/screens/screen_manager.hpp"

#include <map>
#include <string>
#include <vector>

namespace tutorial_test {

/// What the recorded actions write, and the gates that hold them.
struct Journal {
    std::vector<std::string> entries;
    std::map<std::string, runtime::TaskCompletionSource<>> gates;

    void Hold(const std::string& name) { gates.emplace(name, runtime::TaskCompletionSource<>()); }
    void Release(const std::string& name) {
        auto it = gates.find(name);
        ASSERT_NE(it, gates.end());
        auto gate = std::move(it->second);
        gates.erase(it);
        gate.SetResult();
    }
};

class RecordedAction final : public game::ITutorialAction {
public:
    RecordedAction(std::string name, bool fail)
        : _name(std::move(name))
        , _fail(fail) {}
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override { _journal = container.Resolve<Journal>().get(); }

private:
    std::string _name;
    bool _fail;
    Journal* _journal = nullptr;
};

class RecordedNode final : public game::TutorialActionNode {
public:
    std::shared_ptr<game::ITutorialAction> CreateAction() const override {
        return std::make_shared<RecordedAction>(_name, _fail);
    }
    std::string _name;
    bool _fail = false;
};

/// Records shows; keeps the back-key rule so a test can ask it.
class RecordingScreens final : public ui::IScreenManager {
public:
    explicit RecordingScreens(runtime::FrameScheduler& frames)
        : _frames(frames) {}
    const std::vector<ui::ScreenPtr>& Stack() const override { return stack; }
    ui::IUIScreenBase* TopScreen() const override { return stack.empty() ? nullptr : stack.back().get(); }
    void SetCanGoBack(std::function<bool()> predicate) override { canGoBack = std::move(predicate); }
    void Register(ui::ScreenPtr) override {}
    void Unregister(const ui::IUIScreenBase&) override {}
    runtime::Task<> ShowAsync(ui::ScreenType, std::optional<ui::ArgsType>,
                              std::shared_ptr<ui::IScreenArgs>) override {
        ++shows;
        co_return;
    }
    runtime::Task<> HideAsync(const ui::ScreenType&) override {
        ++hides;
        co_return;
    }
    runtime::Event<ui::IUIScreenBase&>& OnScreenDisplayed() override { return displayed; }
    runtime::Event<ui::IUIScreenBase&>& OnScreenRemoved() override { return removed; }
    void Resolve(runtime::di::Container&) override {}
    runtime::FrameScheduler& Frames() const override { return _frames; }

    std::vector<ui::ScreenPtr> stack;
    std::function<bool()> canGoBack;
    runtime::Event<ui::IUIScreenBase&> displayed;
    runtime::Event<ui::IUIScreenBase&> removed;
    int shows = 0;
    int hides = 0;

private:
    runtime::FrameScheduler& _frames;
};

/// Pieces of a document written as JSON.
std::string Node(const std::string& type, const std::string& key, const std::string& fields = "");
std::string StepNode(const std::string& key, const std::string& id, const std::string& flags = "");
std::string Recorded(const std::string& key, const std::string& name);
std::string Link(const std::string& from, const std::string& to);

class TutorialEngineTest : public TutorialTest {
public:
    /// A document of one chapter "Chapter" from node and link lists written as JSON.
    static std::string Document(const std::string& nodes, const std::string& links);

protected:
    TutorialEngineTest();
    ~TutorialEngineTest() override;

    /// One frame of `seconds` game and real time.
    void Step(double seconds = 0.1) { frames.Tick(seconds, seconds); }
    /// A controller over the document text, built and ready to start.
    game::TutorialController& Controller(const std::string& document);
    bool Passed(const std::string& id) { return progress->IsStepPassed(id); }

    runtime::FrameScheduler frames;
    RecordingScreens screens{frames};
    std::unique_ptr<engine::World> world;
    game::LockScreenView* lock = nullptr;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::unique_ptr<runtime::di::Container> container;
    std::shared_ptr<game::TutorialProgressController> progress;
    std::shared_ptr<game::TutorialStepsBuilder> keepBuilder;
    std::shared_ptr<game::TutorialController> controller;
};

} // namespace tutorial_test
