// The tutorial controller: which steps start, how they queue for the one action lock, what the game sees
// meanwhile (the active flag, the back key, the active-step wait) and what ending it early or for good
// leaves behind.
#include "engine_fixture.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/save_components.hpp"
#include "ui/layout/layout_controls.hpp"

namespace tutorial_test {
namespace {

/// Two steps started by the game start, each with one recorded action: "a" (first by id, ignoring
/// case) and "B". Extra nodes and links may follow.
std::string TwoSteps(const std::string& flagsA = "", const std::string& moreNodes = "",
                     const std::string& moreLinks = "") {
    // The nodes list "second" before "first", so the document order is the reverse of the id
    // order, and a test that sees "a" run first sees the sorting at work. `moreNodes` and
    // `moreLinks` are appended as they are, so a caller's text must begin with a comma or the JSON
    // lists break.
    return TutorialEngineTest::Document(
        Node("Triggers.GameStartNode", "go") + "," + StepNode("second", "B") + "," +
            StepNode("first", "a", flagsA) + "," + Recorded("actB", "B") + "," + Recorded("actA", "a") +
            moreNodes,
        Link("go.completed", "first.enter") + "," + Link("go.completed", "second.enter") + "," +
            Link("first.action", "actA.link") + "," + Link("second.action", "actB.link") + moreLinks);
}

using Entries = std::vector<std::string>;

// No frame is stepped in this test: the start, the hand-over and the end all happen inside
// `TryStartTutorial` and `Release`. A change that puts off any of them to the next frame fails
// here.
TEST_F(TutorialEngineTest, StepsQueueForTheLockInIdOrderAndKeepTheActiveFlagAcrossTheHandOver) {
    // The gates must exist before the start, because `TryStartTutorial` runs the first action
    // before it returns. Without them both steps would be over by the first check.
    journal->Hold("a");
    journal->Hold("B");
    auto& tutorial = Controller(TwoSteps());
    std::vector<std::string> started;
    auto onStart = tutorial.OnStartStep.Subscribe([&](const std::string& id) { started.push_back(id); });

    tutorial.TryStartTutorial();
    // "a" without "a done" means that the action has written its name and now waits at its gate.
    // "B" is absent because its step is queued behind the lock.
    EXPECT_EQ(journal->entries, (Entries{"a"})) << "ids order ignoring case: \"a\" before \"B\"";
    EXPECT_TRUE(tutorial.HasActiveStep());
    EXPECT_TRUE(Game().Has<game::CTutorialActive>());
    EXPECT_FALSE(screens.canGoBack()) << "the back key must not close screens during a step";

    // `Release` takes the gate out of the map and then completes it, and the waiting chain resumes
    // inside that call. By the time it returns, "a" has written "a done", its step is passed and
    // "B" has begun and stopped at its own gate.
    journal->Release("a");
    EXPECT_EQ(journal->entries, (Entries{"a", "a done", "B"}))
        << "the lock passes straight to the queued step";
    EXPECT_TRUE(Passed("a"));
    EXPECT_TRUE(tutorial.HasActiveStep());
    EXPECT_TRUE(Game().Has<game::CTutorialActive>()) << "a queued or running step keeps the flag on";

    journal->Release("B");
    EXPECT_TRUE(Passed("B"));
    EXPECT_FALSE(tutorial.HasActiveStep());
    EXPECT_FALSE(Game().Has<game::CTutorialActive>());
    EXPECT_TRUE(screens.canGoBack());
    // Each step raised its start once, and "B" did so when it got the lock and not when it was
    // queued, or the order would not show the hand-over.
    EXPECT_EQ(started, (Entries{"a", "B"}));
}

TEST_F(TutorialEngineTest, StartingAgainStartsNoStepTwiceAndTheFilterHoldsBackOtherSteps) {
    journal->Hold("a");
    // The flag goes to "a" alone, since `TwoSteps` writes `flagsA` into that step's node. "B" is
    // left without it and so serves as the step the filter must hold back.
    auto& tutorial = Controller(TwoSteps(R"("_autoRestart": true)"));
    const auto isAutoRestart = game::ITutorialController::AutoRestartOnly();

    tutorial.TryStartTutorial(isAutoRestart);
    // The second call comes while "a" is held at its gate, so it meets a step that is running and
    // not yet passed. Were the step queued again, a second "a" would follow in the journal after
    // the release.
    tutorial.TryStartTutorial(isAutoRestart);
    EXPECT_EQ(journal->entries, (Entries{"a"}));
    journal->Release("a");
    EXPECT_EQ(journal->entries, (Entries{"a", "a done"})) << "\"B\" is not auto-restart";

    // Without a filter "B" may start too. It has no gate, so it runs to "B done" inside this call,
    // while "a" stays out because it is passed by now.
    tutorial.TryStartTutorial();
    EXPECT_EQ(journal->entries, (Entries{"a", "a done", "B", "B done"}))
        << "a passed step does not run again";
}

TEST_F(TutorialEngineTest, AStepPassedWhileQueuedRunsNothingAndRaisesNothing) {
    // Holding "a" keeps "B" in the queue long enough for the test to pass it from outside.
    journal->Hold("a");
    auto& tutorial = Controller(TwoSteps());
    int starts = 0;
    auto onStart = tutorial.OnStartStep.Subscribe([&](const std::string&) { ++starts; });
    tutorial.TryStartTutorial();
    // "B" has been triggered and is waiting for the lock at this point. Its passed state therefore
    // has to be looked at again when the lock reaches it, as a check made at queueing time would
    // be out of date.
    progress->PassStep("B", false);
    journal->Release("a");
    EXPECT_EQ(journal->entries, (Entries{"a", "a done"}));
    // The one start counted is that of "a". Game code that listens to `OnStartStep` must not hear
    // of a step that then does nothing.
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(tutorial.HasActiveStep());
}

TEST_F(TutorialEngineTest, AThrowingStartHandlerReleasesTheLockAndClearsTheFlag) {
    auto& tutorial = Controller(TwoSteps());
    bool thrown = false;
    auto onStart = tutorial.OnStartStep.Subscribe([&](const std::string& id) {
        // The `thrown` flag makes the handler fail once. If the controller tried "a" again, the
        // second start would go through, the step would be passed and the first check below would
        // fail.
        if (id == "a" && !thrown) {
            thrown = true;
            throw runtime::InvalidOperationException("handler");
        }
    });
    // The exception does not come out of this call. The failed step gives up the lock, and "B",
    // whose start the same handler lets through, runs to its end before the call returns.
    tutorial.TryStartTutorial();
    EXPECT_FALSE(Passed("a")) << "a step whose start failed is not passed";
    EXPECT_TRUE(Passed("B")) << "the next step still gets the lock";
    EXPECT_FALSE(tutorial.HasActiveStep());
    EXPECT_FALSE(Game().Has<game::CTutorialActive>());
}

TEST_F(TutorialEngineTest, ANeverCompletedStepCountsAsPassedOnlyUntilTheNextStart) {
    // "B" waits for "a"; "a" is never completed.
    const std::string document = Document(
        Node("Triggers.GameStartNode", "go") + "," + StepNode("first", "a", R"("_neverCompleted": true)") +
            "," + StepNode("second", "B") + "," + Recorded("actA", "a") + "," + Recorded("actB", "B"),
        Link("go.completed", "first.enter") + "," + Link("first.completed", "second.enter") + "," +
            Link("first.action", "actA.link") + "," + Link("second.action", "actB.link"));
    // In this wiring "B" hangs on `first.completed` instead of the game start, so it can run only
    // if "a" counts as passed for the rest of that start.
    auto& tutorial = Controller(document);
    tutorial.TryStartTutorial();
    EXPECT_EQ(journal->entries, (Entries{"a", "a done", "B", "B done"}));
    EXPECT_TRUE(Passed("a"));
    tutorial.TryStartTutorial();
    // The second start drops the passed mark of "a", which runs again. "B" was passed for good in
    // the first round, so the new completion of "a" does not bring it back.
    EXPECT_EQ(journal->entries, (Entries{"a", "a done", "B", "B done", "a", "a done"}));
    // The lasting list holds "B" alone, although `Passed("a")` was true after the first start. The
    // mark of a never-completed step must stay out of this list, or the step would not return on
    // the next start.
    EXPECT_EQ(Game().Get<game::CPassedTutorialSteps>()->ForeverPassed, (Entries{"B"}));
}

TEST_F(TutorialEngineTest, WaitingForTheActiveStepEndsOnTheFrameAfterTheLockIsFree) {
    auto& tutorial = Controller(TwoSteps());
    EXPECT_TRUE(tutorial.WaitForActiveStepFinishedAsync().IsCompleted()) << "no step: in the same call";

    // Only "B" is held, so "a" runs through inside the start call and the wait below begins while
    // "B" has the lock.
    journal->Hold("B");
    tutorial.TryStartTutorial();
    auto wait = tutorial.WaitForActiveStepFinishedAsync();
    // A frame that passes while the lock is taken must not end the wait.
    Step();
    EXPECT_FALSE(wait.IsCompleted());
    // The release ends the step and frees the lock at once, but the wait looks at the lock on a
    // frame. It is therefore still open right after this call and ends with the next `Step`.
    journal->Release("B");
    EXPECT_FALSE(wait.IsCompleted());
    Step();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(TutorialEngineTest, DisposalCancelsTheRunningChainAndDoesNotPassItsStep) {
    const std::string document =
        Document(Node("Triggers.GameStartNode", "go") + "," + StepNode("only", "a") + "," +
                     Recorded("one", "one") + "," + Recorded("two", "two"),
                 Link("go.completed", "only.enter") + "," + Link("only.action", "one.link") + "," +
                     Link("one.next", "two.link"));
    // The first of two linked actions is held, so disposal catches the chain in the middle, with
    // "two" still to come.
    journal->Hold("one");
    auto& tutorial = Controller(document);
    tutorial.TryStartTutorial();
    ASSERT_TRUE(tutorial.HasActiveStep());

    // The gate of "one" is never released. The missing "one done" and the missing "two" both show
    // that the cancellation itself ended the chain, neither completing the held action nor moving
    // on to the next.
    tutorial.Dispose();
    EXPECT_EQ(journal->entries, (Entries{"one"})) << "the chain stops where it waited";
    EXPECT_FALSE(Passed("a"));
    EXPECT_FALSE(tutorial.HasActiveStep());
    EXPECT_FALSE(Game().Has<game::CTutorialActive>());
    // This checks that the `std::function` is empty and does not call it, because calling an empty
    // one throws `std::bad_function_call`.
    EXPECT_FALSE(screens.canGoBack) << "disposal removes the back-key rule";
}

TEST_F(TutorialEngineTest, CompletingAllEndsWaitingStepsLetsTheRunningOneFinishAndLeavesTheTutorialPassed) {
    // "a" runs and holds; "B" is queued; "C", marked tutorial, waits for a step that never passes; the
    // tutorial step "D" was passed before, so it is not even built.
    progress->PassStep("D", false);
    // The hold keeps "a" running when `CompleteAllTutorialAsync` is called, so that one call meets
    // a running step, a queued one and one still waiting for its trigger.
    journal->Hold("a");
    const std::string more = "," + StepNode("third", "C", R"("_tutorial": true)") + "," +
                             StepNode("fourth", "D", R"("_tutorial": true)") + "," +
                             Node("Triggers.StepCompletedNode", "never", R"("_id": "nothing")") + "," +
                             Recorded("actC", "C") + "," + Recorded("actD", "D");
    const std::string links = "," + Link("never.completed", "third.enter") + "," +
                              Link("third.action", "actC.link") + "," + Link("go.completed", "fourth.enter") +
                              "," + Link("fourth.action", "actD.link");
    auto& tutorial = Controller(TwoSteps("", more, links));
    // The three are "a", "B" and "C". "D" was passed before the controller was made, so the
    // builder left it out.
    ASSERT_EQ(tutorial.Steps().size(), 3u);
    tutorial.TryStartTutorial();

    // The returned task covers the closing chain and not the held "a". The checks below show that
    // the lock is gone as soon as this call returns, though "a" is still at its gate.
    auto done = tutorial.CompleteAllTutorialAsync();
    EXPECT_FALSE(tutorial.HasActiveStep()) << "the controller no longer has a lock";
    EXPECT_TRUE(tutorial.WaitForActiveStepFinishedAsync().IsCompleted());
    // "a" still finishes and is passed without a lock behind it. "B" gets no turn, as the lock it
    // was queued for no longer exists.
    journal->Release("a");
    EXPECT_EQ(journal->entries, (Entries{"a", "a done"})) << "the queued step ended without running";
    EXPECT_TRUE(Passed("a"));

    // The three frames add up to 0.3, 0.6 and 0.9 seconds. The half-second wait is still open at
    // 0.3 and over at 0.6, and the visibility change that starts then needs the third frame.
    Step(0.3);
    EXPECT_FALSE(done.IsCompleted()) << "the closing chain waits half a second";
    Step(0.3);
    ASSERT_FALSE(done.IsCompleted()) << "then the visibility change waits for its animation";
    Step(0.3);
    ASSERT_TRUE(done.IsCompletedSuccessfully());
    // "C" never saw its trigger and its action never ran, so its mark comes from the closing
    // chain.
    EXPECT_TRUE(Passed("C"));
    EXPECT_TRUE(Passed("D"));
    EXPECT_FALSE(Passed("B")) << "only tutorial steps are passed wholesale";
    EXPECT_TRUE(Game().Has<game::CTutorialPassed>());
    EXPECT_TRUE(Game().Has<game::CEcsSerialization>());
    EXPECT_EQ(Game().Get<game::CAvailableShowViews>(game::TutorialViewType::None),
              static_cast<game::TutorialViewType>(1023));
    EXPECT_EQ(Game().Get<game::CDisplayTagsEnabled>(std::vector<game::DisplayTag>{}).size(), 3u);

    // "B" is still not passed, so its passed mark cannot be what keeps it from running. The
    // completed tutorial itself has to block the start.
    tutorial.TryStartTutorial();
    EXPECT_EQ(journal->entries, (Entries{"a", "a done"})) << "no step runs any more";
}

/// A target under the interface root, as a screen's view would be; it knows the shop's close button
/// but has none to give.
class TargetView final : public engine::Behaviour, public game::ITutorialView {
public:
    // The answers of this class give the test three cases: `PlayMissionButton` is known and
    // delivered, `UpgradeShopClose` is known but comes back empty, and any other name is not known
    // here at all.
    bool HasTutorialView(game::TutorialViewName name) const override {
        return name == game::TutorialViewName::PlayMissionButton ||
               name == game::TutorialViewName::UpgradeShopClose;
    }
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialViewAsync(game::TutorialViewName name, std::optional<app::DbEntityId>) override {
        // An empty reference is a valid answer, so a caller has to check the result even after
        // `HasTutorialView` said yes.
        if (name == game::TutorialViewName::UpgradeShopClose)
            co_return engine::Ref<engine::SceneObject>();
        co_return engine::Ref<engine::SceneObject>(Owner());
    }
};

TEST_F(TutorialEngineTest, TargetsAreFoundUnderTheInterfaceRootOrLoggedAsMissing) {
    auto m = registry->Module("Tests.Tutorial.Targets");
    m.Class<TargetView>("Tests.Tutorial.TargetView").Base<engine::Behaviour>();
    auto& root = world->CreateUIObject("UiRoot");
    root.AddComponent<ui::UIRootView>();
    // The button is made a child of the root's transform, because the search starts at the
    // interface root and looks beneath it.
    auto& button = world->CreateObject("Play", root.GetTransform());
    button.AddComponent<TargetView>();
    auto& tutorial = Controller(TwoSteps());

    auto found = tutorial.GetTutorialObjectAsync(game::TutorialViewName::PlayMissionButton);
    ASSERT_TRUE(found.IsCompletedSuccessfully());
    EXPECT_EQ(found.Result().Get(), &button);
    // No view answers for `UpgradeShop`, so the lookup itself fails. The task still completes
    // successfully with an empty result, and the log line is the trace of the miss.
    auto missing = tutorial.GetTutorialObjectAsync(game::TutorialViewName::UpgradeShop);
    ASSERT_TRUE(missing.IsCompletedSuccessfully());
    EXPECT_EQ(missing.Result().Get(), nullptr);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "[Tutorial] Cannot find view for: UpgradeShop"));

    // Asked for one of its components: the component, or nothing with a line naming the class.
    auto view = tutorial.GetTutorialViewAsync<TargetView>(game::TutorialViewName::PlayMissionButton);
    ASSERT_TRUE(view.IsCompletedSuccessfully());
    EXPECT_EQ(view.Result().Get(), button.GetComponent<TargetView>());
    // The object is found here, but the `UIRootView` sits on the root and not on the button. This
    // is the case of a missing component, which has its own log text.
    auto component = tutorial.GetTutorialViewAsync<ui::UIRootView>(game::TutorialViewName::PlayMissionButton);
    ASSERT_TRUE(component.IsCompletedSuccessfully());
    EXPECT_EQ(component.Result().Get(), nullptr);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "[Tutorial] component <UIRootView> not found: PlayMissionButton"));

    // A provider with nothing to give: the line names the class the caller asked for.
    auto none = tutorial.GetTutorialViewAsync<TargetView>(game::TutorialViewName::UpgradeShopClose);
    ASSERT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_EQ(none.Result().Get(), nullptr);
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Error, "[Tutorial] object <TargetView> not found: UpgradeShopClose"));
    // The same empty answer, asked for as a plain object, is logged with `SceneObject` as the
    // class, since the caller named no component.
    auto noObject = tutorial.GetTutorialObjectAsync(game::TutorialViewName::UpgradeShopClose);
    ASSERT_TRUE(noObject.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "[Tutorial] object <SceneObject> not found: UpgradeShopClose"));
}

TEST_F(TutorialEngineTest, AnInstalledGraphWatcherSeesTheRunningStepAndActionAndForgetsThem) {
    journal->Hold("a");
    journal->Hold("B");
    auto& tutorial = Controller(TwoSteps());
    game::TutorialGraphDebug watcher;
    EXPECT_EQ(game::TutorialGraphDebug::S(), nullptr) << "none in play";
    // The watcher is installed after the controller is built and before the start, so the
    // controller has to look up the current watcher while it runs and not once at construction.
    game::TutorialGraphDebug::Install(&watcher);
    tutorial.TryStartTutorial();
    // The step is described by its id, "a", but the action by its node key, "actA", and not by the
    // name "a" that it writes to the journal.
    EXPECT_EQ(watcher.Describe(), (Entries{"step Chapter/a", "action Chapter/actA"}));
    journal->Release("a");
    EXPECT_EQ(watcher.Describe(), (Entries{"step Chapter/B", "action Chapter/actB"}));
    journal->Release("B");
    EXPECT_TRUE(watcher.Describe().empty());
    {
        // The inner watcher takes the place of the outer one and goes at the end of the block.
        // `S()` is then null although `watcher` is still alive, so the earlier watcher is not put
        // back.
        game::TutorialGraphDebug replaced;
        game::TutorialGraphDebug::Install(&replaced);
    }
    EXPECT_EQ(game::TutorialGraphDebug::S(), nullptr) << "a watcher that goes uninstalls itself";
}

} // namespace
} // namespace tutorial_test
