/*
 * Runs the station view systems over a small scene written as JSON and checks what it then shows
 * or sounds. A test changes components on mission entities, mostly the oven and its group, calls a
 * system's Execute and reads node activity, fill amounts, particles or recorded sounds. Some marks
 * and sounds follow a component change at once, without Execute, and lamps need two more frames.
 * Scene objects find their logic by type and id, so the scene's "oven_1" and "Oven" have to match
 * the ids given to Station and Group.
 */
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "game/mission_view/stations/station_marks.hpp"
#include "game/mission_view/stations/station_systems.hpp"
#include "game/mission_view/stations/station_views.hpp"
#include "game/mission_view/stations/timer_views.hpp"
#include "game/shell/api/booster_models.hpp"
#include "views_fixture.hpp"

using namespace game;
using views_test::ViewsTest;

namespace {

// An oven with its picture, reactions, lamp and plan checks, and the oven group's three rings.
constexpr const char* kOven = R"({"objects": [
 {"name": "Mission", "components": [{"type": "Game.SceneView"}], "children": [
  {"name": "Oven", "components": [
     {"type": "Game.MissionView.StationEcsComponent", "ViewRoot": {"ref": "Mission/Oven/Picture"}},
     {"type": "Game.MissionView.StationAnimatorEcsComponent", "HasProductionVfx": true,
      "ProductionVfx": {"ref": "Mission/Oven/Ready"}},
     {"type": "Game.MissionView.FitoLampEcsComponent", "LampSprite": {"ref": "Mission/Oven/Picture"},
      "Glow": {"ref": "Mission/Oven/Glow"}},
     {"type": "Game.MissionView.PlayerPlanEcsComponent", "FirstCheck": {"ref": "Mission/Oven/Check1"},
      "SecondCheck": {"ref": "Mission/Oven/Check2"}, "TakeProductionCheck": {"ref": "Mission/Oven/Take"}},
     {"type": "Game.MissionView.TimerPositionEcsComponent", "TimerPosition": {"ref": "Mission/Oven/RingPlace"}},
     {"type": "Game.SceneEcsEntity", "LogicType": "Station", "LogicId": "oven_1"}],
   "children": [
     {"name": "Picture", "components": [{"type": "Engine.SpriteRenderer"}]},
     {"name": "Ready", "components": [{"type": "Engine.ParticleSystem", "playOnAwake": false}]},
     {"name": "Glow", "active": false}, {"name": "Check1"}, {"name": "Check2"}, {"name": "Take"},
     {"name": "RingPlace", "transform": {"position": [100, 200, 0]}}]},
  {"name": "Patience", "transform": {"position": [0, 0, 7]}, "components": [
     {"type": "Game.MissionView.TimeoutEcsComponent", "FilledImage": {"ref": "Mission/Patience/Fill"}},
     {"type": "Game.SceneEcsEntity", "LogicType": "Group", "LogicId": "Oven"}],
   "children": [{"name": "Fill", "rect": {}, "components": [{"type": "Ui.Image"}]}]},
  {"name": "Work", "components": [
     {"type": "Game.MissionView.TimerEcsComponent", "FilledImage": {"ref": "Mission/Work/Fill"}},
     {"type": "Game.SceneEcsEntity", "LogicType": "Group", "LogicId": "Oven"}],
   "children": [{"name": "Fill", "rect": {}, "components": [{"type": "Ui.Image"}]}]},
  {"name": "Spoil", "components": [
     {"type": "Game.MissionView.TimerWithExpireEcsComponent", "NormalImage": {"ref": "Mission/Spoil/Normal/Fill"},
      "ExpiringImage": {"ref": "Mission/Spoil/Expiring/Fill"}, "NormalGroup": {"ref": "Mission/Spoil/Normal"},
      "ExpiringGroup": {"ref": "Mission/Spoil/Expiring"}, "FirePoint": {"ref": "Mission/Spoil/Fire"}},
     {"type": "Game.SceneEcsEntity", "LogicType": "Group", "LogicId": "Oven"}],
   "children": [
     {"name": "Normal", "children": [{"name": "Fill", "rect": {}, "components": [{"type": "Ui.Image"}]}]},
     {"name": "Expiring", "children": [{"name": "Fill", "rect": {}, "components": [{"type": "Ui.Image"}]}]},
     {"name": "Fire", "components": [{"type": "Engine.ParticleSystem"}]}]}
 ]}
]})";

// Loads the oven scene for each test and ties it to one station, oven_1, in one group, Oven.
class StationViewsTest : public ViewsTest {
protected:
    // The scene is converted first, and the station and group entities with the matching ids are
    // made after it. The animator is added in code, with a probe that records triggers, and is
    // then handed to the station's component, which the scene leaves without one.
    StationViewsTest()
        : root(LoadScene(kOven)) {
        Convert(root);
        oven = &Station("oven_1", "Oven");
        group = &Group("Oven", {oven});
        auto& animator = Node("Oven/Picture")
                             .Owner()
                             .AddComponent<engine::Animator>(views_test::TriggerProbe(
                                 {"InteractionFault", "Warning", "InteractionSuccess"}));
        Component<StationAnimatorEcsComponent>("Oven").StationAnimator = &animator;
    }
    // Paths start below the Mission object, so "Oven/Picture" here is "Mission/Oven/Picture" in
    // the scene's references. The path has to exist, as the result is dereferenced at once.
    engine::Transform& Node(const std::string& path) { return *root.GetTransform().Find(path); }
    template <typename T>
    T& Component(const std::string& path) {
        return *Node(path).Owner().GetComponent<T>();
    }
    // The object's own flag, whatever its parents' state: Spoil/Normal/Fill would still count as
    // active with Spoil/Normal switched off.
    bool Active(const std::string& path) { return Node(path).Owner().ActiveSelf(); }

    engine::SceneObject& root;
    // Both are set in the constructor, so a test may use them from its first line.
    ecs::Entity* oven = nullptr;
    ecs::Entity* group = nullptr;
};

TEST_F(StationViewsTest, RingsStandOverTheirStationsAndFollowTheGroupsTimers) {
    TimeoutVisualSystem rings(Mission(), Visual());
    rings.Initialize();
    // 100 and 200 come from the oven's RingPlace, 7 from the Patience object itself.
    const engine::Vector3 placed = Node("Patience").Position();
    EXPECT_EQ(placed, engine::Vector3(100, 200, 7)) << "over the timer place, at the ring's own depth";
    EXPECT_TRUE(Component<TimeoutEcsComponent>("Patience").IsPositionInitialized());
    EXPECT_FALSE(Component<TimerWithExpireEcsComponent>("Spoil").IsPositionInitialized())
        << "the spoiling ring stays where the scene put it";

    auto& patience = Component<engine::UiImage>("Patience/Fill");
    auto& work = Component<engine::UiImage>("Work/Fill");
    // The arguments are the time left and the whole time: 8 of 10 is a fill of 0.8, and 3 of 6 is
    // 0.5.
    StartTimer<CTimeoutTimer>(*group, 8, 10);
    StartTimer<CTimer>(*group, 3, 6);
    rings.Execute();
    // Both timers run at once, and the work timer wins; patience comes back when that timer is
    // removed below.
    EXPECT_FALSE(patience.Enabled()) << "patience stands aside while the group works";
    EXPECT_EQ(work.FillAmount(), 0.5f);
    EXPECT_TRUE(work.Enabled());
    EXPECT_TRUE(Active("Spoil/Normal"));
    EXPECT_TRUE(Active("Spoil/Fire")) << "half time: the fire point burns";

    // 3.06 of 6 is 0.51, just above the half at which the fire point burned. The item starts to
    // expire in the same step, so the ring also has to change from its normal look to the expiring
    // one.
    group->Get<CTimer>()->Current = 3.06f;
    group->Add<CItemExpiring>().SetValue(oven);
    rings.Execute();
    EXPECT_FALSE(Active("Spoil/Fire"));
    EXPECT_TRUE(Active("Spoil/Expiring"));
    EXPECT_FALSE(Active("Spoil/Normal"));

    // CItemExpiring stays on the group, so it is the missing work timer that empties the spoiling
    // ring and hides both looks, and lets patience show its 0.8 again.
    group->Remove<CTimer>();
    rings.Execute();
    EXPECT_EQ(patience.FillAmount(), 0.8f);
    EXPECT_TRUE(patience.Enabled());
    EXPECT_FALSE(work.Enabled());
    EXPECT_FALSE(Active("Spoil/Expiring")) << "at 0 both looks are hidden";
    EXPECT_FALSE(Active("Spoil/Normal"));
}

TEST_F(StationViewsTest, AStationShowsSuccessAndFaultAndMarksItsFinishedProduct) {
    // Activate comes before Initialize, and TearDown at the end has to undo the handlers.
    StationAnimationsVisualSystem animations(Mission(), Visual());
    animations.Activate();
    animations.Initialize();
    auto& animator = *Component<StationAnimatorEcsComponent>("Oven").StationAnimator;
    auto& ready = Component<engine::ParticleSystem>("Oven/Ready");

    // The event is a component on the station: Execute plays its trigger and takes the component
    // off, so the same event is not shown again in the next frame.
    oven->Add<CDisplayInteractionSuccess>();
    animations.Execute();
    EXPECT_EQ(views_test::LastTrigger(animator), "InteractionSuccess");
    EXPECT_FALSE(oven->Has<CDisplayInteractionSuccess>()) << "a shown event goes";
    oven->Add<CDisplayInteractionFail>();
    animations.Execute();
    EXPECT_EQ(views_test::LastTrigger(animator), "InteractionFault");
    EXPECT_FALSE(oven->Has<CDisplayInteractionFail>());

    // A finished orderable product is marked; a leaf that nobody orders is not.
    group->Add<CItemInProduction>().Set(oven, &ItemModel("leaf", false), State::Ready);
    // Removing the component is what ends production. No Execute stands between the removal and
    // the check, so the mark is decided as the component goes.
    group->Remove<CItemInProduction>();
    EXPECT_FALSE(ready.IsPlaying());
    group->Add<CItemInProduction>().Set(oven, &ItemModel("rose"), State::Ready);
    // A commit reports a change while the component stays, and must not be taken for the end of
    // production.
    group->CommitChanges<CItemInProduction>();
    EXPECT_FALSE(ready.IsPlaying()) << "a commit is no end";
    group->Remove<CItemInProduction>();
    EXPECT_TRUE(ready.IsPlaying());

    // Handing the rose to the player takes the mark away.
    ecs::Entity& player = Mission().CreateEntity();
    ecs::Entity& rose = Mission().CreateEntity();
    // The last model made, which is the rose whose production has just ended.
    rose.Set<CItem>(items.back().get());
    rose.Add<CStationRef>().SetValue(oven);
    // The rose first refers to the oven and then to the player; this change of holder is what
    // clears the mark, again without Execute.
    rose.ReplaceNew<CStationRef>().SetValue(&player);
    EXPECT_FALSE(ready.IsPlaying());

    // The same production and removal that lit the mark before now has to leave it dark.
    animations.TearDown();
    group->Add<CItemInProduction>().Set(oven, items.back().get(), State::Ready);
    group->Remove<CItemInProduction>();
    EXPECT_FALSE(ready.IsPlaying()) << "the handlers go with the feature";
}

TEST_F(StationViewsTest, StationsSoundTheirWorkRefusalsAndSpoiling) {
    // Declared before the system that is given its address, so it is destroyed after it.
    views_test::RecordedSounds sounds;
    StationAnimationsVisualSystem animations(Mission(), Visual(), &sounds);
    animations.Activate();
    animations.Initialize();
    // Set after Initialize, so the sound has to be read from the component when work starts.
    Component<StationAnimatorEcsComponent>("Oven").WorkSound = "audio/wrap";

    oven->Add<CDisplayInteractionFail>();
    animations.Execute();
    group->Add<CItemInProduction>().Set(oven, &ItemModel("rose"), State::Ready);
    animations.Execute();
    // Both start in the same frame and both have to sound, water before cut.
    group->Add<CWateringPlants>();
    group->Add<CScrappingPlants>();
    animations.Execute();
    group->Add<CItemExpiring>().SetValue(oven);
    animations.Execute();
    ecs::Entity& counts = Mission().CreateEntity();
    // The count starts at 0 without a sound, and the step to 1 gives the single "audio/spoil". No
    // Execute follows, so it sounds on the change itself.
    counts.Set<CProductionSpoiledCount>(0);
    counts.Set<CProductionSpoiledCount>(1);
    // The order counts as well as the set. Take also empties the record, so the check after the
    // plain success sees new sounds alone.
    EXPECT_EQ(sounds.Take(), (std::vector<std::string>{"audio/deny", "audio/wrap", "audio/water", "audio/cut",
                                                       "audio/timer_warning", "audio/spoil"}));

    oven->Add<CDisplayInteractionSuccess>();
    animations.Execute();
    EXPECT_TRUE(sounds.Take().empty()) << "a plain success is the animator's alone";
    animations.TearDown();
}

TEST_F(StationViewsTest, InputIsIgnoredWhileTheStationIsHiddenOrDisabled) {
    auto& station = Component<StationEcsComponent>("Oven");
    int taps = 0, swipes = 0;
    station.SetOnStationClick([&](const StationInputData&) { ++taps; });
    // A swipe at the wrong place would add 100, so a total of 1 proves both that one swipe came
    // and that it carried the position 5.
    station.SetOnStationSwipe([&](const StationInputData& d) { swipes += d.Pos.x == 5 ? 1 : 100; });
    engine::PointerEventData e;
    e.position = engine::Vector2(5, 6);
    // A click is reported as a tap and the pointer's exit as a swipe; these two are the pair that
    // gets through.
    station.OnPointerClick(e);
    station.OnPointerExit(e);
    // Hiding the view has to drop both kinds of input, not just the tap.
    station.SetHideView(true);
    EXPECT_TRUE(station.HideView());
    station.OnPointerClick(e);
    station.OnPointerExit(e);
    station.SetHideView(false);
    // The view is shown again here, so the next exit is stopped by the disabled input alone.
    station.SetEnableInput(false);
    station.OnPointerExit(e);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(swipes, 1);
}

TEST_F(StationViewsTest, LampsFollowProductionTwoFramesLateAndStayWithInstantTimers) {
    ProductionIndicatorVisualSystem lamps(Mission(), Visual());
    lamps.Activate();
    auto& lamp = Component<FitoLampEcsComponent>("Oven");
    auto on = std::make_shared<engine::Sprite>();
    auto off = std::make_shared<engine::Sprite>();
    // The lamp's sprite for each status; the On sprite goes to the Picture, while the Glow object
    // is switched on and off.
    lamp.SetIndicatorViews({{ProductionIndicatorStatus::On, on}, {ProductionIndicatorStatus::Off, off}});

    group->Add<CItemInProduction>().Set(oven, &ItemModel("rose"), State::Ready);
    // Execute asks for the change, and the frames after it carry it out.
    lamps.Execute();
    Frame();
    EXPECT_FALSE(Active("Oven/Glow")) << "two frames late";
    // Were this request taken, the glow would not come on in the next frame.
    lamp.SetIndicatorState(false); // dropped: a change is waiting
    Frame();
    EXPECT_TRUE(Active("Oven/Glow"));
    EXPECT_EQ(Component<engine::SpriteRenderer>("Oven/Picture").sprite, on);

    BoosterModel instant;
    // While a booster with this effect is active, the end of production below must not switch the
    // lamp off, even after the two frames such a change takes.
    instant._effect = BoosterEffect::InstantMissionTimers;
    Mission().CreateEntity().Set<CActiveBooster>(&instant);
    group->Remove<CItemInProduction>();
    lamps.Execute();
    Frame();
    Frame();
    EXPECT_TRUE(Active("Oven/Glow")) << "instant timers leave the lamps alone";

    // Tearing down switches the lamp off although the booster is still active, and that change too
    // is given two frames to land.
    lamps.TearDown();
    Frame();
    Frame();
    EXPECT_FALSE(Active("Oven/Glow"));
    EXPECT_EQ(Component<engine::SpriteRenderer>("Oven/Picture").sprite, off);
}

TEST_F(StationViewsTest, PlanChecksCountTheQueuedInteractionsAndAProductWaitingThere) {
    PlayerPlanVisualSystem plans(Mission(), Visual());
    ecs::Entity& player = Mission().CreateEntity();
    player.Set<CPlayer>("florist");
    // The test keeps its own share of the queue; the player's component gets the same one, so
    // commands added here reach the system.
    auto queue = std::make_shared<QueueCommandBuffer>();
    player.Set<CCommandBuffer>(queue);
    for (int i = 0; i < 3; ++i)
        queue->Add(std::make_shared<InteractionCommand>(oven));

    // Three interactions are queued and nothing waits at the oven, so both checks show; there is
    // no third one to light.
    plans.Execute();
    EXPECT_FALSE(Active("Oven/Take"));
    EXPECT_TRUE(Active("Oven/Check1"));
    EXPECT_TRUE(Active("Oven/Check2"));

    ecs::Entity& rose = Mission().CreateEntity();
    rose.Set<CItem>(&ItemModel("rose"));
    rose.Add<CStationRef>().SetValue(oven);
    // The queue still holds three interactions, but with a product at the station the first is
    // shown as the take check, and the second plain check goes dark.
    plans.Execute();
    EXPECT_TRUE(Active("Oven/Take")) << "the first interaction takes the product";
    EXPECT_TRUE(Active("Oven/Check1"));
    EXPECT_FALSE(Active("Oven/Check2"));

    Component<PlayerPlanEcsComponent>("Oven").SetGroupSplit(true);
    // The rose still exists and is still an item; only its holder changes, and that is enough to
    // bring the second check back.
    rose.Get<CStationRef>()->SetValue(&player); // in the florist's hands it does not count
    plans.Execute();
    EXPECT_FALSE(Active("Oven/Take"));
    EXPECT_TRUE(Active("Oven/Check2"));
}

TEST_F(StationViewsTest, ANewTapAndTheMissionsLastSecondsSound) {
    views_test::RecordedSounds sounds;
    PlayerPlanVisualSystem plans(Mission(), Visual(), &sounds);
    ecs::Entity& player = Mission().CreateEntity();
    player.Set<CPlayer>("florist");
    auto queue = std::make_shared<QueueCommandBuffer>();
    player.Set<CCommandBuffer>(queue);
    queue->Add(std::make_shared<InteractionCommand>(oven));
    queue->Add(std::make_shared<InteractionCommand>(oven));
    plans.Execute();
    // Nothing was added since the last frame, so this one is silent. Two taps at once gave one
    // sound and the later single tap gives another, two in all.
    plans.Execute();
    queue->Add(std::make_shared<InteractionCommand>(oven));
    plans.Execute();
    EXPECT_EQ(sounds.Take(), (std::vector<std::string>{"audio/tap", "audio/tap"}))
        << "one a frame with new taps";

    // Shares the recorder with the plan system; the Take above has emptied it, so the counts below
    // are this system's.
    TimeoutVisualSystem rings(Mission(), Visual(), &sounds);
    rings.Initialize();
    ecs::Entity& limit = Mission().CreateEntity();
    // Marks this timeout as the mission's own limit, on an entity apart from the oven's group.
    limit.Add<CMissionTimeLimit>();
    StartTimer<CTimeoutTimer>(limit, 11, 60);
    std::vector<std::size_t> warned;
    // 10.5 is too early, 9.9 is the first value under ten, and 7 repeats nothing. Exactly 5
    // already warns, and 2 and 0 stay silent, so each threshold sounds once.
    for (const float left : {10.5f, 9.9f, 7.f, 5.f, 2.f, 0.f}) {
        limit.Get<CTimeoutTimer>()->Current = left;
        rings.Execute();
        warned.push_back(sounds.Take().size());
    }
    EXPECT_EQ(warned, (std::vector<std::size_t>{0, 1, 0, 1, 0, 0})) << "at ten and at five seconds";
}

// Several groups in one batch: one that fails the test does not hide the others.
TEST_F(ViewsTest, ABatchOfGroupsPassesOverOneThatFailsItsTest) {
    // Builds a station's view by hand, without the oven scene: an object with the animator
    // component, a child particle system as its mark, and the logic marker that binds it to the
    // given id.
    auto station = [&](const char* id) -> engine::ParticleSystem& {
        auto& object = world->CreateObject(id);
        auto& view = object.AddComponent<StationAnimatorEcsComponent>();
        auto& vfx = world->CreateObject("Vfx", object.GetTransform()).AddComponent<engine::ParticleSystem>();
        // Stopped and cleared at once, so a mark found playing later was started after this point.
        vfx.Stop(true, engine::StopBehavior::StopEmittingAndClear);
        view.HasProductionVfx = true;
        view.ProductionVfx = &vfx;
        auto& marker = object.AddComponent<SceneEcsEntity>();
        marker.LogicType = LogicEcsObjectType::Station;
        // Type and id have to be set before the conversion that reads them.
        marker.LogicId = app::DbEntityId(id);
        binder->ConvertToEntity(marker, ScopeBindType::Mission, nullptr);
        return vfx;
    };
    engine::ParticleSystem& firstVfx = station("oven_1");
    engine::ParticleSystem& secondVfx = station("oven_2");
    // Same ids as the two views, each station in a group of its own, so the marks can be told
    // apart.
    ecs::Entity& first = Station("oven_1", "A");
    ecs::Entity& second = Station("oven_2", "B");
    ecs::Entity& a = Group("A", {&first});
    ecs::Entity& b = Group("B", {&second});
    StationAnimationsVisualSystem animations(Mission(), Visual());
    animations.Activate();

    a.Add<CItemExpiring>().SetValue(&first);
    b.Add<CItemExpiring>().SetValue(&second);
    // Both groups began to expire before the frame, but A has lost the component by the time
    // Execute runs. It is passed over, and B behind it still gets its mark.
    a.Remove<CItemExpiring>();
    animations.Execute();
    EXPECT_FALSE(firstVfx.IsPlaying());
    EXPECT_TRUE(secondVfx.IsPlaying());

    // Production starts: a group still timing its work keeps its mark, the next one loses it.
    StartTimer<CTimer>(a, 1, 2);
    // A has a work timer at 1 of 2, B has none; that difference decides which mark survives the
    // start of production.
    a.Add<CItemInProduction>().Set(&first, &ItemModel("rose"), State::Ready);
    b.Add<CItemInProduction>().Set(&second, items.back().get(), State::Ready);
    // A's mark was never lit above, so it is started by hand to have something to keep. B's still
    // plays from the expiring step.
    firstVfx.Play();
    animations.Execute();
    EXPECT_TRUE(firstVfx.IsPlaying());
    EXPECT_FALSE(secondVfx.IsPlaying());
}

} // namespace
