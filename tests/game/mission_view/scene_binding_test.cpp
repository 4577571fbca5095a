#include "engine/scene/scene_loader.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/api/mission_enums.hpp"
#include "game/mission_view/api/ground_click_area.hpp"
#include "game/mission_view/api/mission_view_binding.hpp"
#include "game/mission_view/clue_ref_view.hpp"
#include "game/mission_view/node_views.hpp"
#include "game/mission_view/station_debugger_view.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "mission_view_fixture.hpp"

using namespace game;
using mission_view_test::MissionViewTest;

namespace {

// A small mission area: the player, a tray station with a hint, a tutorial button and a bin beside
// it, the tray group's timer place and debugging label, and the bare ground.
constexpr const char* kScene = R"({"objects": [
 {"name": "Mission", "components": [{"type": "Game.SceneView"}], "children": [
  {"name": "Player", "components": [
     {"type": "Game.MissionView.TransformEcsComponent", "Node": {"ref": "Mission/Player/Body"}},
     {"type": "Game.SceneEcsEntity", "LogicType": "Player"}],
   "children": [{"name": "Body", "transform": {"position": [-120, -260, 0]}}]},
  {"name": "Tray", "components": [
     {"type": "Game.MissionView.ClueRefEcsComponent", "DefaultNode": {"ref": "Mission/Tray/Hint"},
      "ReadyNodes": [{"ref": "Mission/Tray/Left"}, {"ref": "Mission/Tray/Right"}]},
     {"type": "Game.MissionView.TutorialButton", "ButtonCollider": {"ref": "Mission/Tray"}},
     {"type": "Engine.BoxCollider2D", "size": [120, 120]},
     {"type": "Game.SceneEcsEntity", "LogicType": "Station", "LogicId": "tray_1"}],
   "children": [{"name": "Hint"}, {"name": "Left", "active": false}, {"name": "Right"}]},
  {"name": "TrayBin", "components": [
     {"type": "Game.MissionView.TrashCanEcsComponent"},
     {"type": "Game.SceneEcsEntity", "LogicType": "Visual", "LogicId": "tray_1"}]},
  {"name": "TrayTimer", "components": [
     {"type": "Game.MissionView.TimerPositionEcsComponent", "TimerPosition": {"ref": "Mission/TrayTimer"}},
     {"type": "Game.SceneEcsEntity", "LogicType": "Group", "LogicId": "Tray"}]},
  {"name": "TrayDebug", "components": [
     {"type": "Game.MissionView.StationGroupDebuggerEcsComponent"},
     {"type": "Game.SceneEcsEntity", "LogicType": "Group", "LogicId": "Tray"}]},
  {"name": "Ground", "components": [
     {"type": "Game.MissionView.GroundClickAreaEcsComponent"}, {"type": "Game.SceneEcsEntity"}]}
 ]}
]})";

class SceneBindingTest : public MissionViewTest {
protected:
    SceneBindingTest() {
        engine::SceneLoader loader(*world);
        auto roots = loader.Load("mission_test.json", kScene);
        root = roots.at(0);
        view = root->GetComponent<SceneView>();
    }
    engine::Transform& Node(const std::string& path) {
        engine::Transform* t = root->GetTransform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }

    engine::SceneObject* root = nullptr;
    SceneView* view = nullptr;
};

TEST_F(SceneBindingTest, ASceneFileBecomesVisualEntitiesLinkedToPlayerStationsAndGroups) {
    ASSERT_NE(view, nullptr);
    auto made = MissionViewBinding::ConvertMissionScene(*binder, *view);
    ASSERT_EQ(made.size(), 6u);

    ecs::Entity& player = Logic("player");
    ecs::Entity& tray = Logic("tray_1");
    ecs::Entity& group = Logic("Tray");
    ecs::Entity& oven = Logic("oven_1");
    MissionViewBinding::LinkPlayer(Visual(), player);
    MissionViewBinding::LinkStation(Visual(), tray, app::DbEntityId("tray_1"));
    MissionViewBinding::LinkGroup(Visual(), group, app::DbEntityId("Tray"));
    EXPECT_THROW(MissionViewBinding::LinkStation(Visual(), oven, app::DbEntityId("oven_1")),
                 runtime::InvalidOperationException);
    EXPECT_FALSE(oven.Has<CVisualERef>()) << "a failed station link links nothing";

    // The player's node is the one the view names, not the view's own object.
    auto* body = EntityEx::First<VTransform, engine::Transform*>(player, Visual());
    EXPECT_EQ(body, &Node("Player/Body"));
    EXPECT_EQ(body->Position().y, -260.f);

    // A station: its own visual first, then the optional decoration of the same id.
    EXPECT_EQ(VisualContext::EnumerateVisualsFor(&tray), (std::vector<ecs::Entity*>{made[1], made[2]}));
    EXPECT_NE((EntityEx::FirstOrDefault<VTrashCan, TrashCanEcsComponent*>(&tray, Visual())), nullptr);
    EXPECT_NE((EntityEx::FirstOrDefault<VClueTransformRef, IClueRefEcsComponent*>(&tray, Visual())), nullptr);
    EXPECT_EQ(made[1]->Get<VLogicERef>()->GetValue(), &tray);

    // The group: timer place and label; timer places are also found by id alone.
    EXPECT_EQ(VisualContext::EnumerateVisualsFor(&group), (std::vector<ecs::Entity*>{made[3], made[4]}));
    auto timers = MissionViewBinding::FindViewsById<VTimerPosition>(Visual(), app::DbEntityId("Tray"));
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0]->TimerPosition.Get(), &Node("TrayTimer"));
    EXPECT_TRUE(
        MissionViewBinding::FindById(Visual(), app::DbEntityId("Tray"), LogicEcsObjectType::Station).empty());

    // The ground has no logic id and is the one ground of the context.
    EXPECT_FALSE(made[5]->Has<VLogicRefId>());
    EXPECT_EQ(Visual().GetSingleEntity<VGroundClickArea>(), made[5]);
}

TEST_F(SceneBindingTest, TheSmallViewsAnswerAsTheMissionExpects) {
    auto made = MissionViewBinding::ConvertMissionScene(*binder, *view);
    ASSERT_EQ(made.size(), 6u);

    // Hints: a table of group states. The mission shows the area the view hid when it woke.
    view->SetActive(true);
    IClueRefEcsComponent* clue = made[1]->Get<VClueTransformRef>()->GetValue();
    struct Case {
        State state;
        const char* node;
    };
    for (const Case& c : {Case{State::Idle, "Tray/Hint"}, Case{State::Ready, "Tray/Right"},
                          Case{State::ReadyNonExclusive, "Tray/Right"}, Case{State::Complete, "Tray/Right"},
                          Case{State::Busy, "Tray/Hint"}})
        EXPECT_EQ(clue->GetClueRef(c.state), &Node(c.node)) << StateName(c.state);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "Busy"));
    Node("Tray/Right").Owner().SetActive(false);
    EXPECT_EQ(clue->GetClueRef(State::Ready), nullptr) << "no ready node is shown";

    // The tutorial's button: raised for its subscribers only while they hold their connection.
    auto buttons = MissionViewBinding::FindViewsById<VTutorialButton>(Visual(), app::DbEntityId("tray_1"));
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_NE(buttons[0]->Collider(), nullptr);
    int taps = 0;
    engine::PointerEventData tap;
    tap.position = {640, 360};
    auto* pointer = dynamic_cast<engine::IPointerClickHandler*>(buttons[0]);
    ASSERT_NE(pointer, nullptr);
    {
        auto connection = buttons[0]->SubscribeColliderClick([&] { ++taps; });
        pointer->OnPointerClick(tap);
    }
    pointer->OnPointerClick(tap);
    EXPECT_EQ(taps, 1);

    // The ground: nothing without a callback; a callback that clears itself still runs once.
    GroundClickAreaEcsComponent* ground = Visual().Get<VGroundClickArea>()->GetValue();
    ground->OnPointerClick(tap);
    engine::Vector2 seen{};
    ground->OnTerrainClick = [&](engine::Vector2 at) {
        seen = at;
        ground->OnTerrainClick = nullptr;
    };
    ground->OnPointerClick(tap);
    EXPECT_EQ(seen.x, 640.f);
    EXPECT_FALSE(ground->OnTerrainClick);

    // The debugging label keeps state, timer and queue.
    StationDebugInfo info;
    info.AddState(State::Busy);
    info.AddCommand(nullptr, 3.4f);
    info.AddCommandBuffer({"Move", "Work"});
    made[4]->Get<VStationDebugger>()->GetValue()->Display(info);
    auto* debugger =
        dynamic_cast<StationGroupDebuggerEcsComponent*>(made[4]->Get<VStationDebugger>()->GetValue());
    ASSERT_NE(debugger, nullptr);
    EXPECT_EQ(debugger->Text(), "Busy\n<color=#FFFF00>3</color>\nMove\nWork");
    info.AddCommand(nullptr, std::nullopt);
    EXPECT_EQ(info.CurrentCommand, "\n");
    EXPECT_EQ((StationInputData{{1.5f, 2.f}}.ToString()), "[(1.5, 2)]");
}

} // namespace
