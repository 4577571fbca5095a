/*
 * Checks how pictures of a station group, a station and its plants follow the level of the upgrade
 * they refer to. Sprite requests go to a provider that keeps them pending, so a test decides the
 * order in which they finish or fail. Changing the level and executing the system starts new
 * requests while older ones are still open, and the results show which of them reach the views.
 * Plants need one picture per status, which the system requests one after another.
 */
#include "../../mission_view/characters/character_fixture.hpp"
#include "app/assets/asset_provider.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/location/skins/visual_skin_system.hpp"
#include "game/mission_view/plants/decoration_views.hpp"
#include "game/mission_view/plants/plants_view.hpp"
#include "game/shell/api/station_models.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <deque>

using namespace game;
using mission_view_test::CharacterViewTest;

namespace {

/// Sprite loads that wait until the test completes them, by name.
class HeldSprites final : public app::IAssetProvider {
public:
    // One open request: the name asked for and the source behind the task the system is waiting
    // on.
    struct Load {
        std::string key;
        runtime::TaskCompletionSource<std::shared_ptr<engine::Sprite>> done;
    };
    std::deque<Load> pending;

    /// Completes the oldest load of that name with a sprite of the name, or fails it.
    void Complete(const std::string& key, bool fail = false) {
        // Takes the oldest request of that name, since new ones are appended at the back. A name
        // that was not requested fails the test, so each call also checks that the system asked
        // for it.
        for (auto it = pending.begin(); it != pending.end(); ++it)
            if (it->key == key) {
                // Setting the result can resume the waiting code at once, and that code may append
                // its next request. The source is therefore moved out and the entry erased before
                // anything is completed, and the loop returns without touching its iterator again.
                auto done = std::move(it->done);
                pending.erase(it);
                if (fail)
                    done.SetException(std::make_exception_ptr(runtime::KeyNotFoundException(key)));
                else {
                    auto sprite = std::make_shared<engine::Sprite>();
                    sprite->name = key;
                    done.SetResult(sprite);
                }
                return;
            }
        ADD_FAILURE() << "no load of " << key;
    }
    /// Completes every load, newest requests included, in the order they were made.
    void CompleteAll() {
        while (!pending.empty())
            Complete(pending.front().key);
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& l : pending)
            keys.push_back(l.key);
        return keys;
    }

    runtime::Task<> PreloadAsync(std::vector<std::string>) override { co_return; }
    void Unload(std::string_view) override {}
    void Dispose() override {}

protected:
    runtime::Task<std::shared_ptr<void>> LoadOneAsync(std::string, std::string, TypedLoad) override {
        // This is no coroutine, so the exception leaves the call itself and is not stored in a
        // task.
        throw runtime::NotSupportedException("sprites only");
    }
    runtime::Task<std::vector<std::shared_ptr<void>>> LoadLabelAsync(app::AssetLabel, std::string,
                                                                     TypedLoad) override {
        throw runtime::NotSupportedException("sprites only");
    }
    runtime::Task<std::shared_ptr<engine::Sprite>> LoadSpriteAsync(std::string key, std::string) override {
        pending.push_back({std::move(key), {}});
        // The task stays incomplete until the test finishes the entry just appended.
        return pending.back().done.GetTask();
    }
};

// Satisfies the system's dependency on plan skins without doing anything, as no test here looks at
// plans.
class NoPlans final : public IPlayerPlanSkins {
public:
    void SetGroupSplit(const VPlayerPlan&, bool) override {}
};

class VisualSkinTest : public CharacterViewTest {
protected:
    VisualSkinTest() {
        decor._id = app::DbEntityId("decor");
        decor._levels.resize(2);
        pots._id = app::DbEntityId("Pots");
        pots.UpgradeViewRef = decor._id;
        // One picture per level, starting at level 1: level 2 takes "pots_2". Level 0 has no entry
        // and leaves the sprite alone.
        pots._upgradeViews = {"pots_1", "pots_2"};
        pot._id = app::DbEntityId("pot_1");
        pot._upgradeViewRef = decor._id;
        pot._upgradeViews = {"pot_1_lvl1", "pot_1_lvl2"};
        // Each status has its own list by level. Unlike the group and station pictures, level 0
        // already uses the first entry, so "bloom_1" serves levels 0 and 1 and "bloom_2" level 2.
        pot._extraVisuals = {{"Blooming", decor._id, {"bloom_1", "bloom_2"}},
                             {"Withering", decor._id, {"wither_1", "wither_2"}},
                             {"Dead", decor._id, {"dead_1", "dead_2"}}};

        groupSkin = &Skin("PotsSkin", "Pots", LogicEcsObjectType::Group);
        stationSkin = &Skin("PotSkin", "pot_1", LogicEcsObjectType::Station);
        plantSkin = &Skin("PotPlants", "pot_1", LogicEcsObjectType::Visual);
        plants = &plantSkin->Owner().AddComponent<PlantsEcsComponent>();
        plants->PlantSprite = plantSkin->Sprite;
        // The last entity is the one Skin has just made for the plants, so this must follow that
        // call directly; another Skin call in between would attach the plants elsewhere.
        plants->AddToEntity(*entities.back());

        upgrade.Set<CUpgrade>(&decor);
        upgrade.Set<CUpgradeLvl>(0);
    }
    SkinEcsComponent& Skin(const char* name, const char* id, LogicEcsObjectType type) {
        engine::SceneObject& o = Object(name);
        auto& skin = o.AddComponent<SkinEcsComponent>();
        skin.Sprite = &o.AddComponent<engine::SpriteRenderer>();
        ecs::Entity& e = Bind(skin);
        e.Set<VLogicRefId>(app::DbEntityId(id));
        e.Set<VLogicTypeId>(type);
        entities.push_back(&e);
        return skin;
    }
    static std::string Shown(const SkinEcsComponent* skin) {
        return skin->Sprite->sprite ? skin->Sprite->sprite->name : "";
    }
    // Setting the component alone requests nothing a test could see; the following Execute lets
    // the system react.
    void SetLevel(int level) {
        upgrade.Set<CUpgradeLvl>(level);
        system.Execute();
    }

    UpgradeModel decor;
    StationGroupModel pots;
    StationModel pot;
    std::vector<ecs::Entity*> entities;
    SkinEcsComponent* groupSkin = nullptr;
    SkinEcsComponent* stationSkin = nullptr;
    SkinEcsComponent* plantSkin = nullptr;
    PlantsEcsComponent* plants = nullptr;
    ecs::Entity& upgrade = Game().CreateEntity();
    HeldSprites assets;
    NoPlans plans;
    // The system is handed references and pointers to members above, so it is declared last: it is
    // built after them and destroyed before them. It is also built before the constructor body
    // fills the models.
    VisualSkinSystem system{Game(), Visual(), assets, plans, {&pots}, {&pot}};
};

TEST_F(VisualSkinTest, SkinsFollowTheUpgradeLevelAndOnlyTheNewestLoadLands) {
    system.Initialize();
    system.Activate();
    EXPECT_EQ(assets.Keys(), (std::vector<std::string>{"bloom_1"})) << "level 0 keeps the scene's looks";
    assets.CompleteAll();
    EXPECT_EQ(Shown(plantSkin), "bloom_1");
    EXPECT_EQ(Shown(groupSkin), "");

    SetLevel(2);
    // The plants add a single request because their next status is not asked for until this one
    // has finished.
    EXPECT_EQ(assets.Keys(), (std::vector<std::string>{"pots_2", "pot_1_lvl2", "bloom_2"}));
    SetLevel(1);
    // The newer level's pictures finish first and the older ones afterwards. If results were
    // applied in order of arrival, the level 2 pictures would win.
    assets.Complete("pots_1");
    assets.Complete("pot_1_lvl1");
    assets.Complete("pots_2");
    assets.Complete("pot_1_lvl2");
    EXPECT_EQ(Shown(groupSkin), "pots_1") << "a load made stale by a newer level is dropped";
    EXPECT_EQ(Shown(stationSkin), "pot_1_lvl1");

    // The second-level walk over the pot finishes last but is stale too.
    assets.Complete("bloom_1");
    // The walk goes Blooming, Dead, Withering, whatever the order of _extraVisuals, which lists
    // Withering second.
    assets.Complete("dead_1");
    assets.Complete("wither_1");
    assets.CompleteAll();
    EXPECT_EQ(Shown(plantSkin), "bloom_1");
    plants->SetTimer(0, 10);
    // The picture for the dead state comes from level 1 too, so the stale walk replaced none of
    // the statuses.
    EXPECT_EQ(plants->PlantSprite->sprite->name, "dead_1");

    // A view destroyed while its picture loads is left alone.
    SetLevel(2);
    // The station's request for level 2 is open at this point. Its view goes away before the
    // result arrives, and the group's picture must still land.
    world->Destroy(stationSkin->Owner());
    Step();
    assets.CompleteAll();
    EXPECT_EQ(Shown(groupSkin), "pots_2");
}

TEST_F(VisualSkinTest, AMissingOrFailedStatusPictureEndsThePotsWalkWithAnError) {
    // Removes the last entry, "Dead", while Withering stays configured.
    pot._extraVisuals.pop_back();
    system.Initialize();
    assets.Complete("bloom_1");
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Could not load: Dead sprite!"));
    // The walk stops at the missing status, so Withering is not even requested. The picture
    // already loaded for Blooming is not shown either: the plants get their sprites when the walk
    // is complete, not one by one.
    EXPECT_TRUE(assets.pending.empty());
    EXPECT_EQ(Shown(plantSkin), "");

    pot._extraVisuals = {{"Blooming", decor._id, {"bloom_1"}},
                         {"Dead", decor._id, {"dead_1"}},
                         {"Withering", decor._id, {"wither_1"}}};
    // Starts a new walk with the changed model; the system reads it through its pointer.
    system.UpdateAllSkins();
    assets.Complete("bloom_1");
    assets.Complete("dead_1");
    // Here the entry exists and the load itself fails, which is logged in the same words as a
    // missing entry.
    assets.Complete("wither_1", true);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Could not load: Withering sprite!"));

    // A key that names no status is logged and does not throw.
    pot._extraVisuals[0]._key = "Bloom";
    system.UpdateAllSkins();
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Failed to convert Bloom to PlantsStatus"));
}

TEST_F(VisualSkinTest, AStationOfTheUpgradeWithoutASkinViewStopsTheUpdate) {
    // The station refers to the upgrade, but no entity carries the id shelf_1. The upgrade is at
    // level 0, so the error does not depend on a picture being due.
    StationModel bare;
    bare._id = app::DbEntityId("shelf_1");
    bare._upgradeViewRef = decor._id;
    VisualSkinSystem strict(Game(), Visual(), assets, plans, {&pots}, {&bare});
    EXPECT_THROW(
        {
            try {
                strict.UpdateAllSkins();
            } catch (const runtime::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(),
                             "No Scene ECS Entities for station with id:shelf_1. Skin component missing");
                // Rethrown so that the outer check still sees the exception after the text has
                // been compared.
                throw;
            }
        },
        runtime::InvalidOperationException);
}

} // namespace
