/*
 * Drives the player and helper visual systems one Execute at a time and reads back animator
 * parameters, sorting orders, effects and positions. Both fixtures build a figure with its view,
 * bind it to mission entities and hand the system a recording stub for the scene views. A test
 * changes components on the mission entities, runs the system, then checks the view and what the
 * stub was told. Stepping the world is separate from running the system: it moves walks, animators
 * and pooled puffs on, so the order of Execute and Step decides what a check sees.
 */
#include "character_fixture.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/particle_renderer.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/characters/character_scene_views.hpp"
#include "game/mission_view/characters/character_systems.hpp"
#include "game/mission_view/characters/helper_character_view.hpp"
#include "game/mission_view/characters/player_animator_view.hpp"
#include "game/mission_view/node_views.hpp"
#include "game/shell/api/booster_models.hpp"

using namespace game;
using mission_view_test::CharacterViewTest;

namespace {

/// Records what the systems ask of the station effect and hand socket views.
class RecordingSceneViews final : public ICharacterSceneViews {
public:
    struct Vfx {
        bool play;
        float timeLeft;
    };
    // Calls pile up in vfx so that a test can count them and tell a start from a stop. The answer
    // is true just when there was a visual to play on.
    bool PlayStationVfx(const std::vector<ecs::Entity*>& visuals, bool play, float timeLeft) override {
        vfx.push_back({play, timeLeft});
        return !visuals.empty();
    }
    void TearDownStationVfx() override { ++tornDown; }
    // Says yes for any socket, so the bare VItemSocket on the player's visual needs no setup to
    // count as the player's.
    bool IsPlayerSocket(const VItemSocket&) const override { return true; }
    // Keeps the latest call alone, so a check has to come before the next Execute overwrites it.
    void ArrangeHands(const VItemSocket&, int sortingOrder, bool showHeld) override {
        order = sortingOrder;
        heldShown = showHeld;
    }
    PlayerHands ReadHands(const VItemSocket&) const override { return hands; }

    std::vector<Vfx> vfx;
    int tornDown = 0;
    int order = 0;
    bool heldShown = false;
    PlayerHands hands;
};

class PlayerVisualTest : public CharacterViewTest {
protected:
    // Member initializers run before this body, so player, group and system already exist here
    // although they are declared further down.
    PlayerVisualTest() {
        engine::SceneObject& figure = Object("Florist");
        machine = &figure.AddComponent<engine::Animator>(
            Controller({"Idle", "Walk"},
                       {"isWalking", "isLeftHandUp", "isRightHandUp", "tie_ribbon", "watering_flowers",
                        "cutting_flowers"},
                       {"isGoingDown", "HoldTypeLeft", "HoldTypeRight"}, {"isSad", "isHappy"}));
        view = &figure.AddComponent<PlayerAnimatorEcsComponent>();
        view->Root = &Object("Root").GetTransform();
        view->VfxRoot = &Object("VfxRoot", {0, -231, 0}).GetTransform();
        view->CraftingVfx = &Effect("Ribbon");
        view->CuttingVfx = &Effect("Scissors");
        // At y -231 the florist starts one unit below the -230 limit that decides the sorting
        // order.
        body = &Object("Body", {0, -231, 0});
        auto& node = figure.AddComponent<TransformEcsComponent>();
        // The node points at Body and not at the figure, so a test changes the sorting order by
        // moving Body.
        node.Node = &body->GetTransform();

        ecs::Entity& visual = Bind(*view, &player);
        node.AddToEntity(visual);
        visual.Add<VItemSocket>();

        // The group the florist works at, whose station stands at (200, 100).
        auto& bench = Mission().CreateEntity();
        auto& benchView = Object("Bench", {200, 100, 0}).AddComponent<TransformEcsComponent>();
        Bind(benchView, &bench);
        group.Add<CStationGroup>().Set({&bench});
        player.Set<CPlayer>("florist");
        Step();
    }
    engine::ParticleSystem& Effect(const char* name) {
        auto& vfx = Object(name).AddComponent<engine::ParticleSystem>();
        // An effect that starts by itself would make IsPlaying true without the system having done
        // anything.
        vfx.main.playOnAwake = false;
        return vfx;
    }
    // Sends the player to work at the group with this much time left and runs the system once. The
    // flags on the group that choose the pose must be set before the call. It can be repeated
    // within a test to change the time alone.
    void WorkFor(float timeLeft) {
        group.Add<CTimer>().Current = timeLeft;
        player.Set<CAwaitingStation>(StationAwaitInfo(&group, State::Complete));
        system.Execute();
    }

    ecs::Entity& player = Mission().CreateEntity();
    ecs::Entity& group = Mission().CreateEntity();
    engine::Animator* machine = nullptr;
    PlayerAnimatorEcsComponent* view = nullptr;
    engine::SceneObject* body = nullptr;
    RecordingSceneViews scene;
    // Has to stay below scene: members are built in order of declaration, and this one is
    // constructed from scene.
    PlayerVisualSystem system{Mission(), Visual(), scene};
};

TEST_F(PlayerVisualTest, CarryingAndWalkingTheHandsAndFacingFollowTheSockets) {
    player.Set<CTraversal>(nullptr);
    player.Set<CMovementDirection>(MovementFlags{true, true});
    // Only the left hand is up here. Its WideGrabbing reaches the animator as the number 4 in
    // HoldTypeLeft, so reordering the enum would break the blend.
    scene.hands = {HoldHandType::WideGrabbing, HoldHandType::None, true, false};
    system.Execute();

    EXPECT_TRUE(machine->GetBool("isWalking"));
    EXPECT_TRUE(machine->GetBool("isLeftHandUp"));
    EXPECT_FALSE(machine->GetBool("isRightHandUp"));
    EXPECT_EQ(machine->GetFloat("HoldTypeLeft"), 4.f);
    EXPECT_EQ(machine->GetFloat("isGoingDown"), -1.f);
    EXPECT_EQ(view->Root->LocalScale().x, -1.f) << "the art faces left; facing right mirrors it";
    EXPECT_EQ(view->SortingOrder(), 30) << "below -230 the florist is in front";
    EXPECT_EQ(scene.order, 30);
    EXPECT_TRUE(scene.heldShown);

    // The limit itself counts as behind: -231 gave order 30, while exactly -230 gives 10.
    body->GetTransform().SetPosition({0, -230, 0});
    player.Set<CMovementDirection>(MovementFlags{false, false});
    system.Execute();
    EXPECT_EQ(view->SortingOrder(), 10);
    EXPECT_EQ(machine->GetFloat("isGoingDown"), 1.f);
    EXPECT_EQ(view->Root->LocalScale().x, 1.f);
}

TEST_F(PlayerVisualTest, WorkingPutsTheHandsDownHidesHeldItemsAndPlaysTheEffectWhileTimeAllows) {
    player.Set<CTraversal>(nullptr);
    scene.hands = {HoldHandType::Grabbing, HoldHandType::Grabbing, true, true};
    system.Execute();
    ASSERT_TRUE(machine->GetBool("isLeftHandUp"));

    group.SetFlag<CScrappingPlants>(true);
    WorkFor(0.5f);
    EXPECT_TRUE(machine->GetBool("cutting_flowers"));
    EXPECT_FALSE(machine->GetBool("tie_ribbon"));
    EXPECT_FALSE(machine->GetBool("isWalking")) << "working wins over the walk";
    EXPECT_FALSE(machine->GetBool("isLeftHandUp"));
    EXPECT_FALSE(machine->GetBool("isRightHandUp"));
    EXPECT_FALSE(scene.heldShown);
    EXPECT_TRUE(view->CuttingVfx->IsPlaying()) << "0.5 s is enough for the cutting effect";
    // Going from 0.5 to 0.3 seconds left stops an effect that is already running, so the time is
    // checked on each Execute and not just when work begins.
    WorkFor(0.3f);
    EXPECT_FALSE(view->CuttingVfx->IsPlaying());

    // With neither the scrapping nor the watering flag on the group, work falls back to the ribbon
    // pose.
    group.SetFlag<CScrappingPlants>(false);
    WorkFor(0.5f);
    EXPECT_TRUE(machine->GetBool("tie_ribbon"));
    EXPECT_FALSE(view->CraftingVfx->IsPlaying()) << "0.5 s is too short for the ribbon effect";
    WorkFor(3.f);
    ASSERT_TRUE(view->CraftingVfx->IsPlaying());
    // The florist is at x 0 and the station at (200, 100), so halfway in x is 100. Halfway in y
    // would be (-231 + 100) / 2 = -65.5, which is above the florist, so y stays at -231.
    const engine::Vector3 at = view->CraftingVfx->GetTransform().Position();
    EXPECT_EQ(at.x, 100.f) << "halfway to the station";
    EXPECT_EQ(at.y, -231.f) << "never above the florist";

    group.SetFlag<CWateringPlants>(true);
    WorkFor(3.f);
    EXPECT_TRUE(machine->GetBool("watering_flowers"));
    EXPECT_FALSE(machine->GetBool("tie_ribbon"));

    // The view is checked straight after the reset, since the group still carries the watering
    // flag and another Execute could bring the pose back.
    view->ResetAnimator(true);
    EXPECT_FALSE(machine->GetBool("watering_flowers"));
    EXPECT_FALSE(view->CraftingVfx->IsPlaying());
    EXPECT_TRUE(machine->GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(PlayerVisualTest, WalkingWithTheSpeedBoosterLeavesShortLivedPuffs) {
    // The pool must be bound to this world before the first puff is asked for.
    toolkit::ObjectPool::Bind(*world, frames);
    engine::SceneObject& puff = Object("Puff");
    view->SpeedVfxTemplate = &puff.AddComponent<engine::ParticleRenderer>();
    puff.AddComponent<engine::ParticleSystem>().main.playOnAwake = false;
    puff.SetActive(false);
    player.Set<CTraversal>(nullptr);
    // Execute comes first in each frame and Step then lets the time pass, both for the gap between
    // puffs and for their return to the pool.
    auto walk = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            system.Execute();
            Step();
        }
    };
    walk(6);
    EXPECT_TRUE(toolkit::ObjectPool::Instance().Spawned().empty()) << "no puffs without the booster";

    Mission().Set<CMovementSpeedUp>(1.5f);
    // A frame lasts 1/30 s, so a gap of 0.05 s is over only after two frames, and six frames give
    // three puffs. They take 0.2 s together, so no puff has reached its 0.75 s yet.
    walk(6);
    EXPECT_EQ(toolkit::ObjectPool::Instance().Spawned().size(), 3u)
        << "one every 0.05 s at 30 frames a second";
    // Without CTraversal no new puffs appear, and the 30 frames that follow last a whole second,
    // longer than the last puff lives.
    player.Remove<CTraversal>();
    walk(30);
    EXPECT_TRUE(toolkit::ObjectPool::Instance().Spawned().empty()) << "each is back in the pool after 0.75 s";
}

TEST_F(PlayerVisualTest, MissingViewsAreAnError) {
    // This player entity has no visual bound to it. The system throws for it even though the
    // florist is set up in full.
    ecs::Entity& stranger = Mission().CreateEntity();
    stranger.Set<CPlayer>("stranger");
    EXPECT_THROW(system.Execute(), runtime::InvalidOperationException);
}

class HelperVisualTest : public CharacterViewTest {
protected:
    HelperVisualTest() {
        engine::SceneObject& figure = Object("Helper");
        auto controller =
            Controller({"idle", "cheer"}, {"isCrafting", "isWalking"}, {}, {"isHappy", "isSad"});
        // Leads from any state to cheer while isHappy holds, so the cheer can be seen whatever the
        // helper is doing.
        engine::AnimatorTransition cheer;
        cheer.to = "cheer";
        cheer.conditions.push_back({"isHappy", engine::ConditionMode::If, 0});
        controller->layers[0].anyStateTransitions.push_back(cheer);
        machine = &figure.AddComponent<engine::Animator>(controller);
        helper = &figure.AddComponent<HelperCharacterEcsComponent>();
        helper->Body = &Object("HelperBody").GetTransform();
        helper->DefaultPosition = &Object("Home").GetTransform();
        Bind(*helper).Set<VLogicRefId>(app::DbEntityId("Bench"));

        // Only placed gets a spot to walk to. The other group shares its model and station, so the
        // missing spot is the one difference between them.
        auto& spot = Object("Spot", {800, 0, 0}).AddComponent<HelperPositionEcsComponent>();
        spot.HelperPosition = &spot.GetTransform();
        Bind(spot, &placed);
        for (ecs::Entity* group : {&placed, &unplaced}) {
            group->Set<CGroup>(&model);
            group->Add<CStationGroup>().Set({&station});
        }
        system.Initialize();
        system.Activate();
        Step();
    }
    void Produce(ecs::Entity& group, float time) {
        group.Add<CTimer>().Current = time;
        group.Add<CItemInProduction>().Set(&station, nullptr, State::Complete);
        system.Execute();
    }
    // Steps the world at 30 frames a second without running the system, so what changes meanwhile
    // comes from the view's own walk.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 30); ++i)
            Step();
    }

    // The helper's visual refers to Bench, which is the last id here and not the first, so it is
    // the last one that ties the helper to both groups.
    GroupRuntimeModel model{app::DbEntityId("Bench_2"), std::nullopt, std::nullopt, app::DbEntityId("Bench")};
    ecs::Entity& station = Mission().CreateEntity();
    ecs::Entity& placed = Mission().CreateEntity();
    ecs::Entity& unplaced = Mission().CreateEntity();
    engine::Animator* machine = nullptr;
    HelperCharacterEcsComponent* helper = nullptr;
    RecordingSceneViews scene;
    HelperCharacterVisualSystem system{Mission(), Visual(), scene};
};

TEST_F(HelperVisualTest, WalksToItsGroupCraftsThereAndWalksHomeWhenDone) {
    Produce(placed, 5);
    ASSERT_EQ(scene.vfx.size(), 1u);
    EXPECT_TRUE(scene.vfx[0].play);
    EXPECT_EQ(scene.vfx[0].timeLeft, 5.f);
    EXPECT_TRUE(helper->Walk().IsActive());
    EXPECT_TRUE(machine->GetBool("isWalking"));
    EXPECT_FALSE(machine->GetBool("isCrafting")) << "the pose comes on arrival";
    EXPECT_EQ(helper->Body->LocalScale().x, -1.f) << "the art faces left; the spot is to the right";

    // 40 units take a tenth of a second, so the speed is 400 units a second and the 800 units to
    // the spot take 2 s. The rest is margin.
    Seconds(2.2f);
    EXPECT_EQ(helper->GetTransform().Position().x, 800.f);
    EXPECT_FALSE(machine->GetBool("isWalking"));
    EXPECT_TRUE(machine->GetBool("isCrafting"));

    helper->SetIsHappy(true);
    Step();
    EXPECT_TRUE(machine->GetCurrentStateInfo().IsName("cheer"));

    // Removing the item is what ends the work: the next Execute stops the effect and sends the
    // helper home, whatever the timer says.
    placed.Remove<CItemInProduction>();
    system.Execute();
    ASSERT_EQ(scene.vfx.size(), 2u);
    EXPECT_FALSE(scene.vfx[1].play);
    EXPECT_FALSE(machine->GetBool("isCrafting"));
    EXPECT_TRUE(machine->GetBool("isWalking"));
    Seconds(2.2f);
    EXPECT_EQ(helper->GetTransform().Position().x, 0.f);
    EXPECT_FALSE(machine->GetBool("isWalking"));

    // A group of the helper without a place for it still plays its effect; the helper stays home.
    Produce(unplaced, 5);
    EXPECT_EQ(scene.vfx.size(), 3u);
    EXPECT_FALSE(helper->Walk().IsActive());

    system.TearDown();
    EXPECT_EQ(scene.tornDown, 1);
}

TEST_F(HelperVisualTest, AShortWalkIsNotWalkedAndInstantTimersSkipTheCraftingPose) {
    // From 760 to the spot at 800 are 40 units, so the helper takes up the crafting pose within
    // the same Execute instead of walking.
    helper->GetTransform().SetPosition({760, 0, 0});
    Produce(placed, 5);
    EXPECT_FALSE(helper->Walk().IsActive()) << "40 units is a tenth of a second";
    EXPECT_TRUE(machine->GetBool("isCrafting"));

    placed.Remove<CItemInProduction>();
    system.Execute();
    Seconds(2.2f);
    BoosterModel instant;
    instant._effect = BoosterEffect::InstantMissionTimers;
    Mission().CreateEntity().Set<CActiveBooster>(&instant);
    // The booster was added after the fixture's Initialize, so the system is initialized again
    // before the next production starts.
    system.Initialize();
    Produce(placed, 5);
    Seconds(2.2f);
    EXPECT_EQ(helper->GetTransform().Position().x, 800.f);
    EXPECT_FALSE(machine->GetBool("isCrafting"));
}

} // namespace
