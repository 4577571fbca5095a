/*
 * Tests the animation path from single curves through a parsed file to moving parts. FloristFile
 * supplies clips and a controller; ParseAnimationFile turns them into an AnimationFile, whose
 * controller drives an Animator, while a Timeline or an AnimatedFigure plays the clips without it.
 * Each player finds its parts by path below an object and writes positions, angles, scales,
 * colours, sprites and active flags there. The animator tests call Step by hand with chosen
 * seconds, so an expected value is a point on a curve that depends on the sum of the steps so far.
 */
#include "engine/animation/animated_figure.hpp"
#include "engine/animation/animation_file.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_catalog.hpp"
#include "engine/animation/curve.hpp"
#include "engine/animation/sprite_target.hpp"
#include "engine/animation/timeline.hpp"
#include "engine/register_types.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/color_target.hpp"
#include "engine/widgets/ui_image.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(AnimationCurve, HermiteSegmentsStepsAndEnds) {
    // A key is time, value, incoming and outgoing tangent. With flat tangents the segment follows
    // 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625. Outside the keys the end values
    // hold.
    AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f); // smooth start: below the straight line
    EXPECT_FLOAT_EQ(flat.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(flat.Evaluate(2), 1);

    // Runs from 10 at time 0 to 30 at time 2, so 0.5 is a quarter of the way: 10 + 5 = 15.
    auto line = AnimationCurve::Linear(0, 10, 2, 30);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 15);

    // Outgoing tangent 4 over a one-second segment overshoots before settling.
    AnimationCurve steep({{0, 0, 0, 4}, {1, 1, 0, 0}});
    // At the middle the tangent adds 4 * 0.125 to the 0.5 of the flat curve, which gives 1.0.
    EXPECT_GT(steep.Evaluate(0.5f), 0.9f);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent turns the segment into a step: the left value holds right up to the time
    // of the next key. The second segment has finite tangents and blends again, reaching 6 at time
    // 1.5.
    AnimationCurve stepped({{0, 2, 0, inf}, {1, 5, inf, 0}, {2, 7, 0, 0}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 2);
    EXPECT_EQ(stepped.Evaluate(1), 5);
    EXPECT_GT(stepped.Evaluate(1.5f), 5);

    // Keys may be given out of order; the constructor sorts them by time.
    AnimationCurve unsorted({{1, 1, 0, 0}, {0, 0, 0, 0}});
    EXPECT_EQ(unsorted.Keys().front().time, 0);
    // Without keys there is no end value to hold, and the result is 0.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);

    // Step keys carry text instead of a blended value. A key takes effect at exactly its own time,
    // and times before the first key get the first one.
    StepCurve sprites({{0, 0, "a"}, {0.5f, 0, "b"}});
    EXPECT_EQ(sprites.At(-1)->text, "a");
    EXPECT_EQ(sprites.At(0.49f)->text, "a");
    EXPECT_EQ(sprites.At(0.5f)->text, "b");
}

/// A tinted part with a sprite, as a renderer will be.
class Part final : public Component, public IColorTarget, public ISpriteTarget {
public:
    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }
    // The view is copied into the string, so the caller's text need not outlive the call.
    void SetSpriteByName(std::string_view name) override { sprite = name; }
    Color color = Color::White();
    std::string sprite;
};

// The tests below count on these numbers. walk turns the arm linearly, because its tangents of 40
// equal the slope: the angle is 40 times the clip time. Body stands at 0 in idle and at 10 in
// walk. Keys of two numbers get flat tangents, so Head's alpha eases from 1 to 0.5. Entering walk
// fades over 0.2 s, going back has no duration. cheer can start from any state, does not loop and
// leaves at exit time 1, the end of its clip.
constexpr const char* FloristFile = R"({
  "clips": [
    {"name": "idle", "loop": true, "length": 1,
     "curves": [{"path": "Body", "property": "position.y", "keys": [[0, 0], [1, 0]]}]},
    {"name": "walk", "loop": true, "length": 1,
     "curves": [
       {"path": "Body/ArmL", "property": "rotation.z", "keys": [[0, 0, 40, 40], [0.5, 20, 40, 40], [1, 40, 40, 40]]},
       {"path": "Body", "property": "position.y", "keys": [[0, 10, 0, 0], [1, 10, 0, 0]]},
       {"path": "Head", "property": "color.a", "keys": [[0, 1], [1, 0.5]]}],
     "steps": [
       {"path": "Head", "property": "sprite", "keys": [[0, "head_a"], [0.5, "head_b"]]},
       {"path": "Hat", "property": "active", "keys": [[0, false]]}],
     "events": [{"time": 0.25, "name": "Step", "parameter": "left"}, {"time": 0.75, "name": "Step", "parameter": "right"}]},
    {"name": "cheer", "length": 0.5,
     "curves": [{"path": "", "property": "scale.y", "keys": [[0, 1], [0.5, 1.5]]}]}
  ],
  "controller": {
    "name": "florist",
    "parameters": [
      {"name": "walking", "type": "bool"},
      {"name": "cheer", "type": "trigger"},
      {"name": "speed", "type": "float", "default": 1.5},
      {"name": "mood", "type": "int", "default": 2}
    ],
    "layers": [{
      "name": "Base", "default": "idle",
      "states": [
        {"name": "idle", "clip": "idle",
         "transitions": [{"to": "walk", "conditions": [{"parameter": "walking", "mode": "if"}], "duration": 0.2}]},
        {"name": "walk", "clip": "walk",
         "transitions": [{"to": "idle", "conditions": [{"parameter": "walking", "mode": "ifNot"}]}]},
        {"name": "cheer", "clip": "cheer", "transitions": [{"to": "idle", "exitTime": 1}]}
      ],
      "anyState": [{"to": "cheer", "conditions": [{"parameter": "cheer", "mode": "if"}]}]
    }]
  }
})";

// Builds the object tree that the clip paths name, with an Animator on its root. Paths start below
// the root, and an empty path, as in cheer, means the root itself. The world owns the objects, so
// a raw pointer here is good only until its object is destroyed, as arm is in one test.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = ParseAnimationFile(FloristFile, "florist.anim.json");
        root = &world.CreateObject("Florist");
        body = &world.CreateObject("Body", root->GetTransform());
        arm = &world.CreateObject("ArmL", body->GetTransform());
        head = &world.CreateObject("Head", root->GetTransform());
        hat = &world.CreateObject("Hat", root->GetTransform());
        // Head needs a component that takes colours and sprite names, or those keys would have
        // nothing to write to.
        headPart = &head->AddComponent<Part>();
        // Added once the parts exist, because paths are resolved when the animator binds; an
        // object created later needs a Rebind.
        animator = &root->AddComponent<Animator>(file.controller);
    }
    World world;
    AnimationFile file;
    SceneObject *root, *body, *arm, *head, *hat;
    Part* headPart;
    Animator* animator;
};

TEST_F(AnimatorTest, FileHoldsClipsAndController) {
    // Clips keep the order of the file. Later tests rely on it when they take walk as clips[1] and
    // cheer as clips[2].
    ASSERT_EQ(file.clips.size(), 3u);
    EXPECT_EQ(file.clips[1]->name, "walk");
    EXPECT_EQ(file.clips[1]->events.size(), 2u);
    EXPECT_EQ(file.clips[2]->length, 0.5f);
    // cheer leaves out "loop", which then counts as false.
    EXPECT_FALSE(file.clips[2]->loop);
    ASSERT_TRUE(file.controller);
    EXPECT_EQ(file.controller->layers[0].states.size(), 3u);
}

TEST_F(AnimatorTest, ParametersByNameReadBackEnumerateAndWarn) {
    EXPECT_FALSE(animator->GetBool("walking"));
    animator->SetBool("walking", true);
    EXPECT_TRUE(animator->GetBool("walking"));
    EXPECT_EQ(animator->GetFloat("speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("mood"), 2);
    std::vector<std::string> names;
    for (auto& p : animator->Parameters())
        names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"walking", "cheer", "speed", "mood"}));
    EXPECT_EQ(animator->Parameters()[1].type, AnimatorParameterType::Trigger);

    runtime::LogCapture log;
    // An unknown name or a wrong type gives a warning, not an exception, and leaves the stored
    // values alone.
    animator->SetBool("running", true);
    animator->SetFloat("walking", 2);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "\"running\" does not exist"));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "\"walking\" is a Bool"));
    EXPECT_TRUE(animator->GetBool("walking"));

    // Rebind resets the parameters too, so a test that rebinds has to set walking again.
    animator->Rebind();
    EXPECT_FALSE(animator->GetBool("walking")); // back to defaults
}

TEST_F(AnimatorTest, BoolTransitionCrossFadesAndPosesParts) {
    animator->Step(0.1f);
    EXPECT_EQ(body->GetTransform().LocalPosition().y, 0);
    animator->SetBool("walking", true);
    animator->Step(0.1f); // the transition starts here
    EXPECT_TRUE(animator->IsInTransition());
    animator->Step(0.1f); // half-way through the 0.2 s fade
    // The step that notices the condition starts the fade at 0. The next one brings it to 0.1 of
    // 0.2 s, so y lies midway between idle's 0 and walk's 10.
    EXPECT_NEAR(body->GetTransform().LocalPosition().y, 5, 1e-3);
    // The state being left counts as current until the fade is over.
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "idle");
    animator->Step(0.1f);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("walk"));
    // walk has been running since the fade began, so 0.2 s of fade plus this 0.05 s makes 0.25 s,
    // and the arm stands at 40 * 0.25 = 10 degrees.
    animator->Step(0.05f); // 0.25 s into walk
    EXPECT_EQ(body->GetTransform().LocalPosition().y, 10);
    EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, 10, 1e-2);
    // The easing of the flat curve again: 1 - 0.5 * 0.15625 = 0.921875.
    EXPECT_NEAR(headPart->color.a, 0.921875f, 1e-4); // smooth keys are flat at the ends
    EXPECT_EQ(headPart->sprite, "head_a");
    EXPECT_FALSE(hat->ActiveSelf());
    // Clip time 0.55 s is past the sprite key at 0.5 s.
    animator->Step(0.3f);
    EXPECT_EQ(headPart->sprite, "head_b");

    animator->SetBool("walking", false);
    animator->Step(0.01f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("idle")); // no duration: at once
}

TEST_F(AnimatorTest, TriggerIsConsumedAndExitTimeReturns) {
    animator->SetTrigger("cheer");
    // The transition from any state has no duration, so this step already ends in cheer, at clip
    // time 0.
    animator->Step(0.1f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("cheer"));
    animator->Step(0.25f);
    // Halfway through the 0.5 s clip, so halfway from 1 to 1.5.
    EXPECT_NEAR(root->GetTransform().LocalScale().y, 1.25f, 1e-3);
    animator->Step(0.2f); // normalized 0.9: not yet
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("cheer"));
    // 0.55 s of a 0.5 s clip is normalized 1.1, past the exit time of 1.
    animator->Step(0.1f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("idle")); // the trigger did not fire twice
    // A trigger that was still set would pull the animator back into cheer here, since that
    // transition is open from idle too.
    animator->Step(0.1f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("idle"));

    animator->SetTrigger("cheer");
    // The trigger is taken back before a step has looked at the transitions, so cheer is not
    // entered.
    animator->ResetTrigger("cheer");
    animator->Step(0.1f);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("idle"));
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPass) {
    std::vector<std::string> events;
    auto c = animator->EventFired.Subscribe([&](const AnimationEvent& e) { events.push_back(e.parameter); });
    // Play alone is not enough: with walking false, walk's own transition would lead back to idle.
    animator->SetBool("walking", true);
    animator->Play("walk");
    // The steps end at 0.2, 0.4, 0.6 and so on and miss 0.25 and 0.75, so an event has to fire
    // when a step passes its time. Two seconds pass both events twice.
    for (int i = 0; i < 10; ++i)
        animator->Step(0.2f); // two loops
    EXPECT_EQ(events, (std::vector<std::string>{"left", "right", "left", "right"}));
}

// Logs the calls that a state behaviour receives. Successive updates of one state are merged into
// one entry, so the log shows the order of calls and not the number of steps.
class Recorder final : public StateMachineBehaviour {
public:
    std::vector<std::string> calls;
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override {
        calls.push_back("enter " + std::string(info.name) + " " + std::to_string(layer));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override {
        if (calls.empty() || calls.back() != "update " + std::string(info.name))
            calls.push_back("update " + std::string(info.name));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override {
        calls.push_back("exit " + std::string(info.name));
    }
};

TEST_F(AnimatorTest, StateBehavioursSeeEnterUpdateExit) {
    auto rec = std::make_shared<Recorder>();
    animator->AddStateBehaviour(0, "cheer", rec);
    // An unknown state and a layer index past the controller's single layer are refused with
    // different exceptions, and neither call attaches the recorder.
    EXPECT_THROW(animator->AddStateBehaviour(0, "dance", rec), runtime::ArgumentException);
    EXPECT_THROW(animator->AddStateBehaviour(3, "cheer", rec), runtime::ArgumentOutOfRangeException);
    animator->Play("cheer");
    animator->Step(0.2f);
    // 0.2 + 0.4 = 0.6 s passes the 0.5 s clip, so this step leaves cheer. idle has no behaviour
    // attached and adds nothing to the log.
    animator->Step(0.4f);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"enter cheer 0", "update cheer", "exit cheer"}));
}

TEST_F(AnimatorTest, RebindFindsPartsAddedLater) {
    runtime::LogCapture log;
    // The old arm has to be gone before Rebind, or the path would still resolve to it.
    world.Destroy(*arm);
    world.EndFrame();
    animator->Rebind();
    animator->SetBool("walking", true);
    animator->Play("walk");
    animator->Step(0.25f);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "\"Body/ArmL\" not found"));
    // The path matches an object again from here on, but a step does not retry a binding that
    // failed.
    auto& newArm = world.CreateObject("ArmL", body->GetTransform());
    animator->Step(0.1f);
    EXPECT_EQ(newArm.GetTransform().LocalEulerAngles().z, 0); // still bound to nothing
    animator->Rebind();
    animator->SetBool("walking", true);
    // Starts on layer 0 halfway through the 1 s clip. The zero step then writes the pose without
    // moving time: 40 * 0.5 = 20.
    animator->Play("walk", 0, 0.5f);
    animator->Step(0);
    EXPECT_NEAR(newArm.GetTransform().LocalEulerAngles().z, 20, 1e-2);
}

TEST(AnimatorCatalog, AnAnimatorOfASceneFileTakesItsNamedControllerWhenItWakes) {
    runtime::ScopedTypeRegistry registry;
    // The scene text names its components by type, such as Engine.Animator, so the types have to
    // be registered before the load.
    RegisterTypes(*registry);
    World world;
    const AnimationFile file = ParseAnimationFile(FloristFile, "florist.anim.json");
    // Set before loading, because the animators ask the catalogue for their controller as they
    // wake. Names other than florist give null.
    world.Extension<AnimatorCatalog>().find = [&](std::string_view name) {
        return name == "florist" ? file.controller : nullptr;
    };
    // Capturing begins before the load, since the warning is raised on the way.
    runtime::LogCapture log;
    SceneLoader loader(world);
    const auto roots = loader.Load("figures.json", R"({"objects": [
        {"name": "Known", "components": [{"type": "Engine.Animator", "controller": "florist"}]},
        {"name": "Unknown", "components": [{"type": "Engine.Animator", "controller": "ghost"}]}]})");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->GetComponent<Animator>()->Controller(), file.controller.get());
    EXPECT_TRUE(roots[0]->GetComponent<Animator>()->HasParameter("cheer"));
    // An unknown name does not fail the load: the component stays without a controller, and the
    // warning names what was asked for.
    EXPECT_EQ(roots[1]->GetComponent<Animator>()->Controller(), nullptr);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "ghost"));
}

TEST(AnimatorCatalog, ATimelineOfASceneFileBindsItsNamedClipsAndPlaysThem) {
    runtime::ScopedTypeRegistry registry;
    RegisterTypes(*registry);
    World world;
    const AnimationFile file = ParseAnimationFile(FloristFile, "florist.anim.json");
    const auto walk = file.clips.at(1);
    // Stops the test at once if the clip order of the file changes, since the angles below belong
    // to walk.
    ASSERT_EQ(walk->name, "walk");
    world.Extension<AnimatorCatalog>().findClip = [&](std::string_view name) {
        return name == "florist/walk" ? walk : nullptr;
    };
    runtime::LogCapture log;
    SceneLoader loader(world);
    const auto roots = loader.Load("stage.json", R"({"objects": [{"name": "Stage",
        "components": [{"type": "Engine.Timeline", "loop": true, "unscaledTime": true, "tracks": [
            {"clip": "florist/walk", "start": 0.5, "path": "Figure"}, {"clip": "florist/ghost"}]}],
        "children": [{"name": "Figure", "children": [{"name": "Body", "children": [{"name": "ArmL"}]}]}]}]})");
    ASSERT_EQ(roots.size(), 1u);
    auto* timeline = roots[0]->GetComponent<Timeline>();
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->loop && timeline->unscaledTime && !timeline->playOnAwake);
    ASSERT_EQ(timeline->tracks.size(), 2u);
    // playOnAwake is left out of the scene text and defaults to false, so the timeline has to be
    // started by hand.
    timeline->Play();
    EXPECT_EQ(timeline->tracks[0].clip, walk);
    EXPECT_EQ(timeline->tracks[1].clip, nullptr);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "florist/ghost"));
    // The track without a clip adds nothing; the other one ends at 0.5 + 1 = 1.5 s.
    EXPECT_FLOAT_EQ(timeline->Duration(), 0.5f + walk->length);
    // The clip drives the objects below "Figure" once its track has started.
    Transform& arm = *roots[0]->GetTransform().Find("Figure/Body/ArmL");
    // The track starts at 0.5 s, so at 0.25 s the arm is still at rest. After the next step the
    // timeline is at 1.0 s and the clip at 0.5 s: 40 * 0.5 = 20 degrees.
    timeline->Step(0.25f);
    EXPECT_NEAR(arm.LocalEulerAngles().z, 0, 1e-2);
    timeline->Step(0.75f);
    EXPECT_NEAR(arm.LocalEulerAngles().z, 20, 1e-2);
}

TEST(AnimationFile, ErrorsNameTheFileAndField) {
    struct Case {
        const char* json;
        // Needs to occur somewhere in the error text, so a case can give just the part that
        // matters. Indexes in field paths count from 0.
        const char* message;
    };
    // Each text provokes one error. The last breaks off in the middle: a plain syntax error must
    // carry the file name as well.
    const Case cases[] = {
        {R"({"clips": [{"name": "a", "curves": [{"property": "size", "keys": []}]}]})",
         "x.json: clips[0].curves[0].property: unknown property \"size\""},
        {R"({"clips": [{"name": "a", "curves": [{"property": "sprite", "keys": []}]}]})",
         "belongs in \"steps\""},
        {R"({"clips": [{"curves": []}]})", "clips[0]: missing \"name\""},
        {R"({"clips": [{"name": "a", "curves": [{"property": "scale.x", "keys": [[0]]}]}]})",
         "keys[0]: expected"},
        {R"({"controller": {"layers": [{"states": [{"name": "s", "clip": "nope"}]}]}})",
         "controller.layers[0].states[0].clip: no clip \"nope\""},
        {R"({"controller": {"layers": [{"states": [{"name": "s", "transitions": [{"to": "t", "exitTime": 1}]}]}]}})",
         "transitions[0].to: no state \"t\""},
        {R"({"controller": {"parameters": [{"name": "p", "type": "colour"}], "layers": []}})",
         "parameters[0].type: unknown parameter type"},
        {R"({"controller": {"layers": [{"states": [{"name": "s", "transitions": [{"to": "s"}]}]}]}})",
         "needs conditions or an exit time"},
        {R"({"clips": [)", "x.json: "},
    };
    for (const auto& c : cases) {
        try {
            ParseAnimationFile(c.json, "x.json");
            // Records the failure and goes on with the next case. Only FormatException is caught
            // below; another type would leave the loop and end the test.
            ADD_FAILURE() << c.json;
        } catch (const runtime::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(AnimatorTest, TimelinePlaysPausesResumesAndStops) {
    // The fixture's animator sits on the same root but is not stepped here, so the timeline alone
    // sets the pose.
    auto& timeline = root->AddComponent<Timeline>();
    timeline.tracks.push_back({file.clips[2], 1.0f, "", {}}); // cheer from 1 s to 1.5 s
    timeline.tracks.push_back({file.clips[1], 0.0f, "", {}}); // walk from 0 to 1 s
    // The furthest end counts, not the last track in the list: 1.0 + 0.5 against 0 + 1.
    EXPECT_EQ(timeline.Duration(), 1.5f);
    int stopped = 0;
    auto c = timeline.Stopped.Subscribe([&] { ++stopped; });
    timeline.Play();
    timeline.Step(0.5f);
    EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, 20, 1e-2);
    // cheer starts at 1 s, so at 0.5 s it has not touched the scale.
    EXPECT_EQ(root->GetTransform().LocalScale().y, 1);
    timeline.Pause();
    // A step while paused does not move the time.
    timeline.Step(0.5f);
    EXPECT_TRUE(timeline.IsPaused());
    EXPECT_EQ(timeline.Time(), 0.5);
    timeline.Resume();
    // Time 0.5 + 0.75 = 1.25 puts cheer at 0.25 s, halfway from 1 to 1.5.
    timeline.Step(0.75f);
    EXPECT_NEAR(root->GetTransform().LocalScale().y, 1.25f, 1e-3);
    // The step would reach 2.25 s. The timeline ends with the last key of cheer, 1.5, left on the
    // root, and reports Stopped once.
    timeline.Step(1);
    EXPECT_FALSE(timeline.IsPlaying());
    EXPECT_EQ(stopped, 1);
    EXPECT_NEAR(root->GetTransform().LocalScale().y, 1.5f, 1e-3);
    timeline.Play();
    // Stop goes back to time 0, where Pause keeps the place.
    timeline.Stop();
    EXPECT_FALSE(timeline.IsPlaying());
    EXPECT_EQ(timeline.Time(), 0);
}

TEST_F(AnimatorTest, FigureSetsClearsAlphaAndSpeed) {
    root->SetActive(true);
    auto& figure = root->AddComponent<AnimatedFigure>();
    // The figure plays clips by name straight from this list and needs no controller; a name that
    // is not in it throws.
    figure.clips = file.clips;
    EXPECT_THROW(figure.SetAnimation("dance", true), runtime::ArgumentException);
    figure.SetAnimation("walk", true);
    EXPECT_EQ(figure.CurrentAnimation(), "walk");
    // With looping on, 1.25 s wraps round to 0.25 s: 40 * 0.25 = 10.
    figure.Step(1.25f);
    EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, 10, 1e-2); // looped
    // Speed 0 holds the pose, however long the step.
    figure.SetSpeed(0);
    figure.Step(0.5f);
    EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, 10, 1e-2);
    figure.SetAlpha(0.25f);
    EXPECT_EQ(headPart->color.a, 0.25f);
    figure.ClearAnimation();
    EXPECT_EQ(figure.CurrentAnimation(), "");
    // Speed is restored first, so that the unchanged angle below shows that a cleared animation
    // leaves the last pose in place, and not merely that the speed is 0.
    figure.SetSpeed(1);
    figure.Step(0.5f);
    EXPECT_NEAR(arm->GetTransform().LocalEulerAngles().z, 10, 1e-2);

    // Unscaled by default: it plays at time scale 0 through the world's frame.
    figure.SetAnimation("walk", true);
    world.GetTime().timeScale = 0;
    // This animator sits on the same root and its clips write to the same parts, so it is kept out
    // of the world's update.
    animator->SetEnabled(false);
    world.BeginFrame(0.05f);
    world.Update();
    EXPECT_GT(arm->GetTransform().LocalEulerAngles().z, 0.5f);
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// The real parts: a world sprite and an interface image both swap sprites by name through the
// world's catalogue and follow the colour keys.
TEST_F(AnimatorTest, KeysDriveSpriteRenderersAndImages) {
    auto headA = std::make_shared<Sprite>(Sprite{.name = "head_a"});
    auto headB = std::make_shared<Sprite>(Sprite{.name = "head_b"});
    // One catalogue serves both parts, so the pointer comparisons at the end check that each got
    // this very Sprite object.
    world.Extension<SpriteCatalog>().find = [&](std::string_view name) -> std::shared_ptr<const Sprite> {
        return name == "head_a" ? headA : name == "head_b" ? headB : nullptr;
    };
    auto& figure = world.CreateObject("Figure");
    // Both trees need a child called Head, the path of walk's colour and sprite keys. The paths to
    // Body and Hat find nothing here, and the Head keys work all the same.
    auto& sprite = world.CreateObject("Head", figure.GetTransform()).AddComponent<SpriteRenderer>();
    auto& badge = world.CreateUIObject("Badge");
    auto& image = world.CreateUIObject("Head", &badge.GetTransform()).AddComponent<UiImage>();
    // The two animators share one controller but keep their own parameters, which is why walking
    // is set on each.
    auto& figureAnimator = figure.AddComponent<Animator>(file.controller);
    auto& badgeAnimator = badge.AddComponent<Animator>(file.controller);
    for (auto* a : {&figureAnimator, &badgeAnimator}) {
        a->SetBool("walking", true);
        // The first step starts the fade and the other 39 bring walk to 39/60 = 0.65 s, past the
        // 0.2 s fade and the sprite key at 0.5 s. Alpha is then about 0.64.
        for (int i = 0; i < 40; ++i) // through the cross-fade into the walk, past its sprite switch
            a->Step(1.0f / 60);
    }
    EXPECT_EQ(sprite.sprite, headB);
    EXPECT_LT(sprite.color.a, 1.0f);
    EXPECT_EQ(image.GetSprite(), headB);
    EXPECT_LT(image.GetColor().a, 1.0f);
}

} // namespace
} // namespace engine
