/*
 * Loads a small shop from JSON and converts it to visual entities twice, once for the mission and
 * once for the location. Each pass must pick up only the views of its own lifetime, so the same
 * objects yield different entities and components. The plants view belongs to both lifetimes and
 * shows up in both passes.
 */
#include "../characters/character_fixture.hpp"
#include "engine/scene/scene_loader.hpp"
#include "game/mission_view/api/mission_view_binding.hpp"
#include "game/mission_view/characters/player_animator_view.hpp"
#include "game/mission_view/plants/decoration_views.hpp"
#include "game/mission_view/plants/plants_view.hpp"

using namespace game;
using mission_view_test::CharacterViewTest;

namespace {

// References are full paths from the top object, such as Shop/Pot/Stand, whereas Transform::Find
// in the test starts below Shop. The cat's marker has neither a logic type nor an id and must
// still be converted.
constexpr const char* kScene = R"({"objects": [
 {"name": "Shop", "components": [{"type": "Game.SceneView"}], "children": [
  {"name": "Florist", "components": [
     {"type": "Game.MissionView.PlayerAnimatorEcsComponent", "Root": {"ref": "Shop/Florist/Root"}},
     {"type": "Game.SceneEcsEntity", "LogicType": "Player"}], "children": [{"name": "Root"}]},
  {"name": "Pot", "components": [
     {"type": "Game.MissionView.PlantsEcsComponent", "WateringPlayerPosition": {"ref": "Shop/Pot/Stand"}},
     {"type": "Game.MissionView.SkinEcsComponent"},
     {"type": "Game.SceneEcsEntity", "LogicType": "Visual", "LogicId": "pot_1"}], "children": [{"name": "Stand"}]},
  {"name": "Cat", "components": [
     {"type": "Game.MissionView.CatEcsComponent", "Cat": {"ref": "Shop/Cat"}}, {"type": "Game.SceneEcsEntity"}]},
  {"name": "Balloons", "components": [
     {"type": "Game.MissionView.PropSkinEcsComponent", "Skins": [{"Lvl": 0, "IsHidden": true}]},
     {"type": "Game.SceneEcsEntity", "LogicType": "Visual", "LogicId": "balloons_time"}]}
 ]}
]})";

TEST_F(CharacterViewTest, DecorationsLoadFromASceneAndJoinTheirScopes) {
    engine::SceneLoader loader(*world);
    engine::SceneObject* root = loader.Load("shop_test.json", kScene).at(0);
    auto* sceneView = root->GetComponent<SceneView>();
    ASSERT_NE(sceneView, nullptr);

    auto mission = MissionViewBinding::ConvertMissionScene(*binder, *sceneView);
    // The entities follow the order of the scene, the florist first and then the pot. The cat and
    // the balloons have nothing for the mission and give no entity.
    ASSERT_EQ(mission.size(), 2u) << "the florist, and the pot that is of both lifetimes";
    EXPECT_TRUE(mission[0]->Has<VPlayerAnimator>());
    EXPECT_TRUE(mission[1]->Has<VPlants>());
    EXPECT_FALSE(mission[1]->Has<VSkin>()) << "a skin is of the location alone";
    auto* plants = mission[1]->Get<VPlants>()->GetValue();
    EXPECT_EQ(plants->WateringPlayerPosition(), root->GetTransform().Find("Pot/Stand"));

    // Empties the visual context, so the entities of the mission pass are gone before the pot is
    // converted again.
    Visual().RemoveAll();
    auto location = binder->ConvertAll(*sceneView, ScopeBindType::Location);
    // The pot, the cat and the balloons, in scene order; the florist is of the mission only.
    ASSERT_EQ(location.size(), 3u);
    EXPECT_TRUE(location[0]->Has<VPlants>() && location[0]->Has<VSkin>());
    EXPECT_TRUE(location[1]->Has<VCatEcsComponent>());
    ASSERT_TRUE(location[2]->Has<VPropSkin>());
    // The only preset is level 0 and it is hidden, so applying it must switch the whole object
    // off. That also shows the Skins list was read from the JSON.
    location[2]->Get<VPropSkin>()->GetValue()->SetUpgradeLvl(0);
    EXPECT_FALSE(root->GetTransform().Find("Balloons")->Owner().ActiveSelf());
}

} // namespace
