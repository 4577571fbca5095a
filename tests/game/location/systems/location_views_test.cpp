/*
 * Checks which figures are visible in a location: helpers that depend on the stations of their
 * group, and a cat that depends on its unlock flag and on the location screen being open. The test
 * builds view objects in a small world and links them to entities in the visual context. The game
 * context holds the state, and after a change the systems are executed to carry it over to the
 * views.
 */
#include "../play/location_play_fixture.hpp"
#include "engine/register_types.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/location/systems/helper_unlock_system.hpp"
#include "game/location/systems/location_animation.hpp"
#include "game/mission_view/api/register_mission_view_types.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/characters/helper_character_view.hpp"
#include "game/mission_view/plants/decoration_views.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/save_components.hpp"

namespace {

using app::DbEntityId;

class LocationViewsTest : public location_play_test::LocationPlayTest {
protected:
    /// A helper view standing for `group`; its body is what shows.
    engine::SceneObject& Helper(const std::string& group) {
        // The outer object carries the component and stays as it is; the returned child is what
        // the system switches on and off, so the tests look at its active state.
        auto& object = world.CreateObject("Helper " + group);
        auto& body = world.CreateObject("Body", object.GetTransform());
        auto& view = object.AddComponent<game::HelperCharacterUnlockEcsComponent>();
        view.HelperCharacter = engine::Ref<engine::Transform>(body.GetTransform());
        ecs::Entity& entity = contexts->Visual().CreateEntity();
        entity.Set<game::VHelperCharacterUnlock>(&view);
        entity.Set<game::VLogicRefId>(DbEntityId(group));
        return body;
    }

    game::StationModel& Station(const std::string& id, const std::string& group) {
        // The reference is to the row owned by the shared pointer, not to the vector's slot, so it
        // stays valid when later stations make the vector grow.
        auto& row = *stations.emplace_back(std::make_shared<game::StationModel>());
        row._id = DbEntityId(id);
        row._locationId = DbEntityId("Location01");
        row._groupId = DbEntityId(group);
        // Adds a group row the first time its id turns up, so Shelf and Table share one row for
        // "Back".
        if (std::none_of(groups.begin(), groups.end(),
                         [&](const auto& g) { return g->_id == row._groupId; })) {
            auto& g = *groups.emplace_back(std::make_shared<game::StationGroupModel>());
            g._id = row._groupId;
            g.LocationId = DbEntityId("Location01");
        }
        return row;
    }

    void BuildStations() {
        // Builds the data context with station and group rows; items and quests stay empty. Call
        // it once the rows are in place and before reading models from data.
        app::MemoryCtxBuilder builder({app::DbCollection::Of(locationRows),
                                       app::DbCollection::Of(missionRows), app::DbCollection::Of(upgradeRows),
                                       app::DbCollection::Of(stations), app::DbCollection::Of(groups),
                                       Empty<game::ItemModel>(), Empty<game::QuestModel>()});
        data.Context = builder.BuildAsync(nullptr).Result();
    }

    engine::World world;
    std::vector<std::shared_ptr<game::StationModel>> stations;
    std::vector<std::shared_ptr<game::StationGroupModel>> groups;
};

// A helper shows once a station of its group is unlocked, at once when the unlocking level is bought;
// one whose id names no group stays hidden.
TEST_F(LocationViewsTest, HelpersFollowTheirGroupsUnlockedStations) {
    auto& lamps = MakeUpgradeModel("lamps", 2);
    MakeLocation("Location01", "", 1);
    Station("Counter", "Front");
    Station("Shelf", "Back")
        ._unlockConditions.push_back(std::make_shared<game::UpgradeUnlockCondition>("lamps"));
    // Mission 9 is not reached in this test, so Table stays locked. "Back" still has to show
    // later, which proves that one unlocked station is enough.
    Station("Table", "Back")._unlockConditions.push_back(std::make_shared<game::MissionUnlockCondition>(9));
    BuildStations();
    // The upgrade starts at level 0, which does not meet Shelf's condition yet, and its model is
    // read from the context just built.
    ecs::Entity& upgrade = AddUpgrade(data.Get<game::UpgradeModel>(DbEntityId("lamps")), 0);
    (void)lamps;

    engine::SceneObject& front = Helper("Front");
    engine::SceneObject& back = Helper("Back");
    engine::SceneObject& nobody = Helper("Nowhere");
    game::HelperUnlockSystem system(Game(), contexts->Visual(), data);
    system.Initialize();
    system.Activate();
    // Counter has no conditions, so its group counts as unlocked from the start.
    EXPECT_TRUE(front.ActiveSelf());
    EXPECT_FALSE(back.ActiveSelf());
    EXPECT_FALSE(nobody.ActiveSelf());

    // Level 1 of the upgrade unlocks Shelf. Executing the system is enough; it is not initialized
    // again.
    upgrade.Set<game::CUpgradeLvl>(1);
    system.Execute();
    EXPECT_TRUE(back.ActiveSelf()) << "shown without waiting for the next entry";
    EXPECT_FALSE(nobody.ActiveSelf());
}

TEST_F(LocationViewsTest, TheCatShowsOnceUnlockedAndMovesOnlyOnTheLocationScreen) {
    game::LocationAnimationController withoutCat(Game(), contexts->Visual());
    // The flag is raised first so that the missing view is the one thing that can keep the cat
    // away. It is lowered again below to start the real case locked.
    Game().SetFlag<game::CCatUnlocked>(true);
    withoutCat.SetAnimationState(true); // a scene without the cat: nothing, and no failure
    Game().SetFlag<game::CCatUnlocked>(false);

    auto& object = world.CreateObject("Cat");
    auto& body = world.CreateObject("Body", object.GetTransform());
    auto& view = object.AddComponent<game::CatEcsComponent>();
    view.Cat = engine::Ref<engine::Transform>(body.GetTransform());
    contexts->Visual().CreateEntity().Set<game::VCatEcsComponent>(&view);

    game::LocationAnimationController controller(Game(), contexts->Visual());
    game::LocationAnimationSystem system(Game(), controller);
    system.Activate();
    // The location screen is open but the flag is down, and both are needed.
    controller.SetAnimationState(true);
    EXPECT_FALSE(body.ActiveSelf()) << "not unlocked yet";

    Game().SetFlag<game::CCatUnlocked>(true); // bought on the location screen
    // The controller remembers that the screen is open, so the system can show the cat without
    // another SetAnimationState call.
    system.Execute();
    EXPECT_TRUE(body.ActiveSelf());

    controller.SetAnimationState(false); // leaving the location
    EXPECT_FALSE(body.ActiveSelf());
    // The flag is still set, so coming back needs no new unlock.
    controller.SetAnimationState(true);
    EXPECT_TRUE(body.ActiveSelf());
}

} // namespace
