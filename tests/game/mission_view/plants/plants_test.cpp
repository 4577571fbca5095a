/*
 * Checks how potted plants, props and the watering can look as the game state changes. A plant's
 * whole look follows from the time left that is passed to SetTimer: its status, its warning and
 * the cross-fade between two sprites. A prop picks its variant by upgrade level, and the can is
 * updated by a system that reads the mission entities and the can's station.
 */
#include "../characters/character_fixture.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/plants/decoration_views.hpp"
#include "game/mission_view/plants/plants_systems.hpp"
#include "game/mission_view/plants/plants_view.hpp"
#include "game/mission_view/stations/station_views.hpp"
#include "game/shell/api/booster_models.hpp"

using namespace game;
using mission_view_test::CharacterViewTest;

namespace {

// A sprite with nothing but a name, which is how the tests tell pictures apart.
SpritePtr Picture(const char* name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// A pot with a two-state animator, a main sprite, a clone for the outgoing picture and one flower
// picture per status.
class PlantViewsTest : public CharacterViewTest {
protected:
    PlantViewsTest() {
        engine::SceneObject& pot = Object("Pot");
        auto controller = Controller({"Calm", "Shake"}, {}, {}, {"Warning"});
        engine::AnimatorTransition shake;
        shake.to = "Shake";
        // The transition starts from any state, so setting Warning is enough to reach Shake.
        shake.conditions.push_back({"Warning", engine::ConditionMode::If, 0});
        controller->layers[0].anyStateTransitions.push_back(shake);
        machine = &pot.AddComponent<engine::Animator>(controller);
        view = &pot.AddComponent<PlantsEcsComponent>();
        view->PlantSprite = &Object("Plant").AddComponent<engine::SpriteRenderer>();
        view->CloneSprite = &Object("Clone").AddComponent<engine::SpriteRenderer>();
        view->SetFlowers({{PlantsStatus::Blooming, blooming},
                          {PlantsStatus::Withering, withering},
                          {PlantsStatus::Dead, dead}});
        Step();
    }
    // Empty when the plant has no sprite, so a missing picture fails a comparison instead of
    // crashing.
    std::string Shown() const { return view->PlantSprite->sprite ? view->PlantSprite->sprite->name : ""; }
    float Alpha() const { return view->PlantSprite->color.a; }
    bool CloneShown() const { return view->CloneSprite->Owner().ActiveSelf(); }

    SpritePtr blooming = Picture("blooming"), withering = Picture("withering"), dead = Picture("dead");
    engine::Animator* machine = nullptr;
    PlantsEcsComponent* view = nullptr;
};

TEST_F(PlantViewsTest, APotWarnsThenCrossFadesIntoWitheringAndDies) {
    // At 7.9 of 10 seconds the pot already shakes but still blooms; a frame is needed for the
    // animator to react.
    view->SetTimer(7.9f, 10);
    Step();
    EXPECT_TRUE(machine->GetCurrentStateInfo().IsName("Shake")) << "two seconds ahead it withers";
    EXPECT_EQ(view->Status(), PlantsStatus::Blooming);

    view->SetTimer(6.5f, 10);
    EXPECT_EQ(view->Status(), PlantsStatus::Withering);
    EXPECT_EQ(Shown(), "withering");
    EXPECT_TRUE(CloneShown());
    // The clone keeps the old picture while the main sprite already has the new one, still fully
    // transparent.
    EXPECT_EQ(view->CloneSprite->sprite, blooming);
    EXPECT_EQ(Alpha(), 0.f);

    // The fade runs on the timer, not on frames: no Step is called here. It began at 6.5, so at
    // 5.5 one of its two seconds has passed and both sprites are at 0.5; at 4.5 it is complete and
    // the clone is hidden.
    view->SetTimer(5.5f, 10);
    EXPECT_EQ(Alpha(), 0.5f);
    EXPECT_EQ(view->CloneSprite->color.a, 0.5f);
    view->SetTimer(4.5f, 10);
    EXPECT_FALSE(view->IsFading());
    EXPECT_FALSE(CloneShown());
    EXPECT_EQ(Alpha(), 1.f);

    view->SetTimer(0, 10);
    EXPECT_EQ(view->Status(), PlantsStatus::Dead);
    EXPECT_EQ(Shown(), "dead");
}

TEST_F(PlantViewsTest, WateringDuringACrossFadeLeavesThePlantVisible) {
    view->SetTimer(6.5f, 10);
    // Half a second into the two-second fade, so the plant is still mostly transparent when it is
    // watered.
    view->SetTimer(6.f, 10);
    ASSERT_TRUE(view->IsFading());

    // A full timer brings the blooming picture back at once, with no fade the other way.
    view->SetTimer(10, 10);
    EXPECT_EQ(view->Status(), PlantsStatus::Blooming);
    EXPECT_EQ(Shown(), "blooming");
    EXPECT_FALSE(view->IsFading());
    EXPECT_FALSE(CloneShown());
    EXPECT_EQ(Alpha(), 1.f) << "the fade undone by watering must not leave the plant see-through";

    view->SetTimer(6.5f, 10);
    // Starts a second fade and ends it by CleanUp instead of watering; the clone and the alpha
    // must be reset just the same.
    view->CleanUp();
    EXPECT_FALSE(CloneShown());
    EXPECT_EQ(Alpha(), 1.f);
}

TEST_F(PlantViewsTest, APropShowsTheVariantOfItsLevel) {
    auto& prop = Object("Balloons").AddComponent<PropSkinEcsComponent>();
    prop.Sprite = &prop.Owner().AddComponent<engine::SpriteRenderer>();
    // Each entry is a level, a picture and a hidden flag. Level 0 is hidden without a picture,
    // level 1 is complete, and level 2 is visible but has no picture, which has to be an error.
    prop.Skins = {{0, nullptr, true}, {1, Picture("balloons_1"), false}, {2, nullptr, false}};

    prop.SetUpgradeLvl(0);
    EXPECT_FALSE(prop.Owner().ActiveSelf()) << "a hidden level needs no picture";
    prop.SetUpgradeLvl(1);
    EXPECT_TRUE(prop.Owner().ActiveSelf());
    EXPECT_EQ(prop.Sprite->sprite->name, "balloons_1");
    // The inner catch compares the message and then rethrows, so that EXPECT_THROW still sees the
    // exception type. Level 3 has no entry at all.
    EXPECT_THROW(
        {
            try {
                prop.SetUpgradeLvl(3);
            } catch (const runtime::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), "No upgrade preset assigned to prop skin with lvl#3 for /Balloons");
                throw;
            }
        },
        runtime::InvalidOperationException);
    EXPECT_THROW(prop.SetUpgradeLvl(2), runtime::InvalidOperationException);
}

TEST_F(PlantViewsTest, TheCanIsMarkedWhileFreeAndGoldenWhileTheBoosterWaters) {
    auto& can = Object("Can").AddComponent<WateringCanEcsComponent>();
    can.NormalCan = &Object("Normal").GetTransform();
    can.GoldenCan = &Object("Golden").GetTransform();
    can.Indicator = &Object("Mark").AddComponent<engine::SpriteRenderer>();
    Bind(can).Set<VLogicRefId>(app::DbEntityId("wateringCan_1"));
    WateringCanVisualSystem system(Mission(), Visual());
    auto marked = [&] { return can.Indicator->Owner().ActiveSelf(); };

    system.Execute();
    EXPECT_TRUE(marked());
    EXPECT_TRUE(can.NormalCan->Owner().ActiveSelf());
    EXPECT_FALSE(can.GoldenCan->Owner().ActiveSelf());

    // The components hold plain pointers to this model and to the booster below, so both locals
    // must stay alive while the system reads them.
    ItemRuntimeModel canItem(app::DbEntityId("watering_can"), false, 0, app::DbEntityId("WateringCan"), {},
                             "");
    ecs::Entity& carried = Mission().CreateEntity();
    carried.Set<CItem>(&canItem);
    BoosterModel autoWatering;
    autoWatering._id = app::DbEntityId("AutoWatering");
    // The carried can and the active booster are both in place before the one Execute that
    // follows, so the checks cover their joint effect: no mark, and the golden can in place of the
    // normal one.
    Mission().CreateEntity().Set<CActiveBooster>(&autoWatering);
    system.Execute();
    EXPECT_FALSE(marked());
    EXPECT_TRUE(can.GoldenCan->Owner().ActiveSelf());
    EXPECT_FALSE(can.NormalCan->Owner().ActiveSelf());
}

TEST_F(PlantViewsTest, TheCanHidesWithItsStationWhileThatIsNotOpen) {
    engine::SceneObject& stand = Object("CanStation");
    // The station sits on the same object as the can, unlike in the test above, where the can has
    // no station.
    auto& station = stand.AddComponent<StationEcsComponent>();
    station.ViewRoot = &Object("StationView");
    auto& can = stand.AddComponent<WateringCanEcsComponent>();
    can.NormalCan = &Object("Normal").GetTransform();
    can.GoldenCan = &Object("Golden").GetTransform();
    can.Indicator = &Object("Mark").AddComponent<engine::SpriteRenderer>();
    Bind(can).Set<VLogicRefId>(app::DbEntityId("wateringCan_1"));
    WateringCanVisualSystem system(Mission(), Visual());
    // Generic, because the cans are transforms and the indicator is a sprite renderer; both lead
    // to their object through Owner.
    auto shows = [](const auto* part) { return part->Owner().ActiveSelf(); };

    // The flag is set on the station alone, and the can's parts are checked after the system has
    // run. All three must be off, not just the indicator.
    station.SetHideView(true);
    system.Execute();
    EXPECT_FALSE(shows(can.NormalCan.Get()));
    EXPECT_FALSE(shows(can.GoldenCan.Get()));
    EXPECT_FALSE(shows(can.Indicator.Get()));

    // Opening the station again has to bring the normal can and the mark back, so the hidden state
    // must not stick.
    station.SetHideView(false);
    system.Execute();
    EXPECT_TRUE(shows(can.NormalCan.Get()));
    EXPECT_TRUE(shows(can.Indicator.Get()));
}

} // namespace
