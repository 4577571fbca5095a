// Building steps from a document: what is skipped with a log line, what fails the build, the order of
// the built steps and the services of composite children.
#include "engine_fixture.hpp"
#include "game/tutorial/actions/flow/flow_actions.hpp"
#include "game/tutorial/engine/tutorial_triggers.hpp"

namespace tutorial_test {
namespace {

using Entries = std::vector<std::string>;

TEST_F(TutorialEngineTest, StepsWithoutIdTriggerOrActionsAreSkippedWithALogLine) {
    // This step is complete and correctly wired below. Its pass, made before the build, is the
    // sole reason for leaving it out.
    progress->PassStep("passed", false);
    // Each step but "good" has one reason to be skipped: "noId" has a trigger and an action but an
    // empty id, "noTrigger" has no link into `enter`, and "empty" has no link out of `action`.
    // With two defects in one step, the test could not tell which of them the builder noticed.
    const std::string document =
        Document(Node("Triggers.GameStartNode", "go") + "," + StepNode("noId", "") + "," +
                     StepNode("passed", "passed") + "," + StepNode("noTrigger", "lonely") + "," +
                     StepNode("empty", "empty") + "," + StepNode("good", "good") + "," + Recorded("r1", "1") +
                     "," + Recorded("r2", "2") + "," + Recorded("r3", "3") + "," + Recorded("r4", "4"),
                 Link("go.completed", "noId.enter") + "," + Link("noId.action", "r1.link") + "," +
                     Link("go.completed", "passed.enter") + "," + Link("passed.action", "r2.link") + "," +
                     Link("noTrigger.action", "r3.link") + "," + Link("go.completed", "empty.enter") + "," +
                     Link("go.completed", "good.enter") + "," + Link("good.action", "r4.link"));
    auto& tutorial = Controller(document);
    ASSERT_EQ(tutorial.Steps().size(), 1u);
    EXPECT_EQ(tutorial.Steps().front()->Id(), "good");
    // The log names a step as chapter, slash, id. With an empty id nothing stands between the
    // slash and the colon.
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Chapter/: Step ID is not set!"));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "Chapter/lonely: Cannot build activation trigger!"));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "Chapter/empty: Step is empty!"));
    // Skipping a passed step is normal on a returning player's save, so it must leave no line. The
    // loop searches each record for the id, whatever its level.
    for (const auto& record : log.Records())
        EXPECT_EQ(record.text.find("passed"), std::string::npos) << record.text;
}

TEST_F(TutorialEngineTest, WrongWiringFailsTheWholeBuild) {
    // The shared trigger node ends in a comma, so every document below can go straight on with its
    // own nodes.
    const std::string go = Node("Triggers.GameStartNode", "go") + ",";
    // `what` names the case in a failure report, and `message` is a piece of the error text that
    // must appear. In the looping case, for example, the chain goes from "r1" to "r2" and back to
    // "r1", so the error has to name "r1", the node reached for the second time.
    struct Case {
        const char* what;
        std::string document;
        std::string message;
    } cases[] = {
        {"an action wired into enter",
         Document(go + StepNode("s", "s") + "," + Recorded("r", "r"),
                  Link("r.next", "s.enter") + "," + Link("s.action", "r.link")),
         "link r.next -> s.enter joins action wiring to step wiring"},
        {"a trigger in the chain",
         Document(go + StepNode("s", "s") + "," + Node("Triggers.GameStartNode", "odd"),
                  Link("go.completed", "s.enter") + "," + Link("s.action", "odd.completed")),
         "must go from an output to an input"},
        {"a chain that loops",
         Document(go + StepNode("s", "s") + "," + Recorded("r1", "1") + "," + Recorded("r2", "2"),
                  Link("go.completed", "s.enter") + "," + Link("s.action", "r1.link") + "," +
                      Link("r1.next", "r2.link") + "," + Link("r2.next", "r1.link")),
         "loops back to node 'r1'"},
        {"a composite inside itself",
         Document(go + StepNode("s", "s") + "," + Node("Actions.ParallelActionsNode", "p"),
                  Link("go.completed", "s.enter") + "," + Link("s.action", "p.link") + "," +
                      Link("p.actions", "p.link")),
         "contains itself"},
        {"a condition under a composite trigger",
         Document(go + StepNode("s", "s") + "," + Recorded("r", "r") + "," + Node("Triggers.AllNode", "all") +
                      "," + Node("Conditions.MissionTutorialConditionNode", "c"),
                  Link("c.outputs", "all.conditions") + "," + Link("all.completed", "s.enter") + "," +
                      Link("s.action", "r.link")),
         "link c.outputs -> all.conditions joins condition wiring to step wiring"},
        {"a step's start wired into an action",
         Document(go + StepNode("s", "s") + "," + Recorded("r", "r"),
                  Link("go.completed", "s.enter") + "," + Link("s.completed", "r.link")),
         "Tutorial chapter 'Chapter': link s.completed -> r.link joins step wiring to action wiring"},
    };
    for (const Case& c : cases) {
        try {
            // Returning from this call is the failure, because one wrong link must stop the whole
            // build and not just drop a step.
            Controller(c.document);
            ADD_FAILURE() << c.what << ": built";
        } catch (const std::exception& e) {
            // The expected text is looked for anywhere in the message, so most cases leave out
            // what surrounds it. The last case also fixes the opening that names the chapter.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST_F(TutorialEngineTest, StepIdsSortIgnoringCaseAndEqualIdsKeepTheirOrder) {
    using game::TutorialStepsBuilder;
    // A plain byte comparison would give the opposite result, since "B" is 66 and "a" is 97 in
    // ASCII.
    EXPECT_LT(TutorialStepsBuilder::CompareStepIds("a", "B"), 0);
    // Ids padded with zeros sort as numbers would: the first difference is the third character, 0
    // against 1.
    EXPECT_LT(TutorialStepsBuilder::CompareStepIds("0009", "0010"), 0);
    // With case ignored, "Step" is the beginning of "step2", and the shorter id comes first.
    EXPECT_LT(TutorialStepsBuilder::CompareStepIds("Step", "step2"), 0);
    // Ids that differ in case alone compare as equal, so the sort must be stable to keep their
    // order predictable.
    EXPECT_EQ(TutorialStepsBuilder::CompareStepIds("Intro", "iNTRO"), 0);

    // Duplicate ids are all built, in the order they come.
    const std::string document =
        Document(Node("Triggers.GameStartNode", "go") + "," + StepNode("s1", "same") + "," +
                     StepNode("s0", "Early") + "," + StepNode("s2", "SAME") + "," + Recorded("r1", "first") +
                     "," + Recorded("r0", "early") + "," + Recorded("r2", "second"),
                 Link("go.completed", "s1.enter") + "," + Link("go.completed", "s0.enter") + "," +
                     Link("go.completed", "s2.enter") + "," + Link("s1.action", "r1.link") + "," +
                     Link("s0.action", "r0.link") + "," + Link("s2.action", "r2.link"));
    auto& tutorial = Controller(document);
    tutorial.TryStartTutorial();
    // The ids come as "same", "Early", "SAME". "Early" moves to the front and the other two tie,
    // so "s1" stays ahead of "s2". "SAME" still runs after "same" has passed, so the passed marks
    // do tell the two apart even though the sorting does not.
    EXPECT_EQ(journal->entries,
              (Entries{"early", "early done", "first", "first done", "second", "second done"}));
}

TEST_F(TutorialEngineTest, TwoTriggersIntoOneStepMustBothFireAndCompositeChildrenGetTheirServices) {
    // The step waits for "x" and "y" to pass; its chain is a parallel pair of a wait and a record.
    const std::string document =
        Document(Node("Triggers.StepCompletedNode", "x", R"("_id": "x")") + "," +
                     Node("Triggers.StepCompletedNode", "y", R"("_id": "y")") + "," + StepNode("s", "s") +
                     "," + Node("Actions.ParallelActionsNode", "both") + "," +
                     Node("Actions.WaitNode", "wait", R"("_delaySec": 1)") + "," + Recorded("r", "r"),
                 Link("x.completed", "s.enter") + "," + Link("y.completed", "s.enter") + "," +
                     Link("s.action", "both.link") + "," + Link("both.actions", "wait.link") + "," +
                     Link("both.actions", "r.link"));
    auto& tutorial = Controller(document);
    tutorial.TryStartTutorial();
    // "y" passes first although "x" is linked first, so the two triggers are awaited together and
    // in no fixed order. One of them alone starts nothing.
    progress->PassStep("y", false);
    EXPECT_TRUE(journal->entries.empty());
    // The second pass completes the combined trigger, and the step starts inside this call. The
    // recorded child runs to its end at once beside the wait.
    progress->PassStep("x", false);
    EXPECT_EQ(journal->entries, (Entries{"r", "r done"})) << "the recorded child has its journal";
    // The wait lasts one second. After this frame 0.5 has gone by and the step is still open,
    // though its other child is done; the next frame brings the total to 1.1, and the step is
    // passed.
    Step(0.5);
    EXPECT_FALSE(Passed("s"));
    Step(0.6);
    EXPECT_TRUE(Passed("s")) << "the wait child has its scheduler";
    EXPECT_FALSE(log.Contains(runtime::LogLevel::Error, "without a frame scheduler"));
}

TEST_F(TutorialEngineTest, AFailingActionIsLoggedAndTheChainAndStepGoOn) {
    // The failing node is written out by hand because the `Recorded` helper has no parameter for
    // the `_fail` field.
    const std::string document = Document(
        Node("Triggers.GameStartNode", "go") + "," + StepNode("s", "s") + "," +
            Node("Tutorial.Recorded", "bad", R"("_name": "bad", "_fail": true)") + "," + Recorded("r", "r"),
        Link("go.completed", "s.enter") + "," + Link("s.action", "bad.link") + "," +
            Link("bad.next", "r.link"));
    Controller(document).TryStartTutorial();
    // "bad" has no "bad done" after it: the action wrote its name and then failed. "r" hangs on
    // `bad.next`, so its entries show that the chain went past the failure.
    EXPECT_EQ(journal->entries, (Entries{"bad", "r", "r done"}));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "recorded failure of bad"));
    EXPECT_TRUE(Passed("s"));
}

} // namespace
} // namespace tutorial_test
