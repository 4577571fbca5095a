// The shops' mission scenes as the running game loads them: every behaviour in them is registered,
// every station of a shop's tables has its view with the parts the mission reads, every group has its
// countdown rings, every figure has its animations, and the walkable floor reaches every station. A second
// test renders the shop with customers waiting and the florist carrying, into shots/, for a person to look
// at.
#include "engine/animation/animator.hpp"
#include "engine/animation/timeline.hpp"
#include "engine/navigation/nav_grid.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/service/locations_service.hpp"
#include "game/mission_view/api/walkable_area.hpp"
#include "game/mission_view/customers/customer_view.hpp"
#include "game/mission_view/plants/decoration_views.hpp"
#include "game/mission_view/stations/station_views.hpp"
#include "game/mission_view/stations/timer_views.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/states/game_states.hpp"
#include "play_fixture.hpp"
#include "test_paths.hpp"

#include <filesystem>
#include <map>

namespace {

class MissionScenePlayTest : public play::PlayFixture {
protected:
    /// From a first start, consent given, to the hub.
    bool InShop() { return AcceptConsent() && FinishTutorial(); }
    engine::SceneObject* Area() { return host->GetWorld().Find("MissionArea"); }

    /// The entity objects of the area by "type id" (by id alone for objects of no logic type).
    std::map<std::string, game::SceneEcsEntity*> Marked() {
        std::map<std::string, game::SceneEcsEntity*> marked;
        for (game::SceneEcsEntity* entity : game::SceneView::Collect(*Area()))
            marked[entity->LogicType == game::LogicEcsObjectType::None ? entity->LogicId.ToString()
                                                                       : entity->LogicName()] = entity;
        return marked;
    }

    /// Every station of the location's tables has its view in the scene with the parts the mission
    /// reads, every group its rings, every figure its animations and every prop a look per level.
    void ExpectTheViewsAMissionReads(const std::string& location) {
        SCOPED_TRACE(location);
        const auto marked = Marked();
        ASSERT_TRUE(marked.contains("Player"));
        const auto& data = *App().Resolve<game::IGameData>();
        const auto* walkable = Area()->GetComponent<game::WalkableArea>();
        ASSERT_NE(walkable, nullptr);
        const engine::NavGrid grid = walkable->BuildGrid();
        const auto reachable = [&](const engine::Transform& node) {
            const engine::Vector3 at = node.Position();
            return grid.IsWalkable(grid.CellOf({at.x, at.y}));
        };
        EXPECT_TRUE(reachable(marked.at("Player")->Owner().GetTransform()))
            << "the florist starts off the floor";

        for (const game::StationModel* station : data.All<game::StationModel>().Items()) {
            if (station->LocationId().ToString() != location)
                continue;
            const std::string id = station->Id().ToString();
            const auto found = marked.find("Station " + id);
            ASSERT_NE(found, marked.end()) << "no view of station " << id;
            const engine::SceneObject& object = found->second->Owner();
            EXPECT_NE(object.GetComponent<game::StationEcsComponent>(), nullptr) << id;
            const auto* animator = object.GetComponent<game::StationAnimatorEcsComponent>();
            ASSERT_NE(animator, nullptr) << id;
            EXPECT_NE(animator->StationAnimator.Get(), nullptr) << id;
            const auto* stand = object.GetTransform().Find("Stand");
            ASSERT_NE(stand, nullptr) << id;
            EXPECT_TRUE(reachable(*stand)) << "the florist cannot reach station " << id;

            const std::string group = station->_groupId.ToString();
            EXPECT_TRUE(marked.contains(group)) << "no ring for group " << group;
            EXPECT_TRUE(marked.contains(group + "_" + id)) << "no ring for the split " << group << "_" << id;

            const bool counter = std::any_of(
                station->Group->Actions.begin(), station->Group->Actions.end(), [](const auto& action) {
                    return dynamic_cast<const game::CounterActionModel*>(action.get());
                });
            if (!counter)
                continue;
            const auto* customer = object.GetComponentInChildren<game::CustomerEcsComponent>(true);
            ASSERT_NE(customer, nullptr) << id;
            EXPECT_GE(customer->Customers.size(), 2u) << id;
            for (const auto& person : customer->Customers)
                EXPECT_NE(person.Get(), nullptr) << id;
            EXPECT_EQ(customer->RewardEffects.size(), 4u) << id;
            for (const auto& effect : customer->RewardEffects)
                EXPECT_NE(effect.Get(), nullptr) << id;
            EXPECT_TRUE(customer->PatienceRestoreVfx.Get() && customer->PaymentSparksVfx.Get() &&
                        customer->CandyVfx.Get() && customer->GoldenOrderVfx.Get())
                << id;
            EXPECT_TRUE(customer->OrderBubble.Get() && customer->IconContainer.Get() &&
                        customer->PatienceMask.Get() && customer->Payment.Get() &&
                        customer->WaitingPosition.Get())
                << id;
            EXPECT_EQ(customer->MissionSceneView.Get(), Area()->GetComponent<game::SceneView>()) << id;
        }

        // Every figure found its keyframes among the content's animations once the area woke.
        Area()->GetComponent<game::SceneView>()->SetActive(true);
        host->Step(1);
        // (Customers who have not come yet wake when they walk in.)
        for (const engine::Animator* animator : Area()->GetComponentsInChildren<engine::Animator>(false))
            EXPECT_NE(animator->Controller(), nullptr) << animator->Owner().Name();

        for (const game::SceneEcsEntity* entity : game::SceneView::Collect(*Area()))
            if (const auto* prop = entity->Owner().GetComponent<game::PropSkinEcsComponent>()) {
                const auto* upgrade = data.All<game::UpgradeModel>().TryFind(entity->LogicId);
                ASSERT_NE(upgrade, nullptr) << entity->ToString();
                for (int level = 0; level <= static_cast<int>(upgrade->_levels.size()); ++level)
                    EXPECT_TRUE(std::any_of(prop->Skins.begin(), prop->Skins.end(),
                                            [&](const auto& skin) { return skin.Lvl == level; }))
                        << entity->ToString() << " has no look for level " << level;
            }
    }
};

TEST_F(MissionScenePlayTest, EveryStationGroupAndCounterHasTheViewsAMissionReads) {
    if (!Start())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(InShop()) << startup->Failure().value_or("");
    ASSERT_NE(Area(), nullptr);
    ASSERT_NE(Area()->GetComponent<game::SceneView>(), nullptr);
    EXPECT_TRUE(Area()->ActiveSelf()) << "the shop stands behind the hub";

    ExpectTheViewsAMissionReads("Location01");

    // The cat's timelines find their clips in the content and reach the objects their tracks name.
    auto* cat = Area()->GetComponentInChildren<game::CatEcsComponent>(true);
    ASSERT_NE(cat, nullptr);
    ASSERT_NE(cat->Cat.Get(), nullptr);
    EXPECT_FALSE(cat->Timelines.empty());
    for (const auto& ref : cat->Timelines) {
        engine::Timeline* timeline = ref.Get();
        ASSERT_NE(timeline, nullptr);
        const std::string name = timeline->Owner().Name();
        timeline->Play();
        EXPECT_FALSE(timeline->tracks.empty()) << name;
        for (const auto& track : timeline->tracks) {
            EXPECT_NE(track.clip, nullptr) << name << " " << track.clipName;
            EXPECT_TRUE(track.path.empty() || timeline->GetTransform().Find(track.path))
                << name << " " << track.path;
        }
        EXPECT_GT(timeline->Duration(), 0) << name;
        timeline->Stop();
    }

    // The greenhouse's scene holds its own stations in the same way.
    App().Resolve<game::LocationsService>()->UnlockLocation(app::DbEntityId("Location02"));
    App().Resolve<game::ILocationsService>()->SwitchToLocation("Location02");
    ASSERT_TRUE(Reach<game::UnloadLocationGameState>() && PlayFixture::InShop())
        << startup->Failure().value_or("");
    ExpectTheViewsAMissionReads("Location02");
    // And so does the seaside shop's.
    App().Resolve<game::LocationsService>()->UnlockLocation(app::DbEntityId("Location03"));
    App().Resolve<game::ILocationsService>()->SwitchToLocation("Location03");
    ASSERT_TRUE(Reach<game::UnloadLocationGameState>() && PlayFixture::InShop())
        << startup->Failure().value_or("");
    ExpectTheViewsAMissionReads("Location03");
    EXPECT_FALSE(startup->Failure());
}

// Not a check of pixels: the shop as a mission shows it, two counters with a customer and an order
// each, the florist with a bouquet in her hand.
// The coins a served customer leaves float over the counter, and they are where a player taps: a tap
// on them is a tap on their counter (which collects the payment), in every shop. Without coins
// showing, the same spot is no counter.
TEST_F(MissionScenePlayTest, ATapOnTheCoinsOverACounterIsATapOnTheCounter) {
    if (!Start({.drawing = false}))
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(InShop()) << startup->Failure().value_or("");
    Area()->GetComponent<game::SceneView>()->SetActive(true);
    host->Step(2);
    auto& world = host->GetWorld();
    int counters = 0;
    for (int i = 1; auto* counter = world.Find("MissionArea/Counter" + std::to_string(i)); ++i, ++counters) {
        SCOPED_TRACE(counter->Name());
        auto* coins = world.Find("MissionArea/Counter" + std::to_string(i) + "/Customer/Payment");
        ASSERT_NE(coins, nullptr);
        auto* station = counter->GetComponent<game::StationEcsComponent>();
        ASSERT_NE(station, nullptr);
        int taps = 0;
        station->SetOnStationClick([&taps](const game::StationInputData&) { ++taps; });
        coins->SetActive(true);
        host->Tap(*coins);
        EXPECT_EQ(taps, 1);
        coins->SetActive(false);
        host->Tap(*coins);
        EXPECT_EQ(taps, 1);
        station->SetOnStationClick({});
    }
    EXPECT_GE(counters, 2);
}

TEST_F(MissionScenePlayTest, ShotsOfTheShopDuringAMission) {
    const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
    std::filesystem::create_directories(shots);
    for (const auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}}) {
        Stop();
        std::filesystem::remove_all(data);
        if (!Start({.width = width, .height = height}))
            GTEST_SKIP() << "no off-screen GLES context";
        ASSERT_TRUE(InShop()) << startup->Failure().value_or("");
        Area()->GetComponent<game::SceneView>()->SetActive(true);
        host->Step(2);

        // The item pictures the decorations hold, as order icons (a prop not bought yet is hidden).
        std::vector<std::shared_ptr<const engine::Sprite>> pictures;
        for (const auto* prop : Area()->GetComponentsInChildren<game::PropSkinEcsComponent>(true))
            for (const auto& skin : prop->Skins)
                if (skin.Skin)
                    pictures.push_back(skin.Skin);
        ASSERT_GE(pictures.size(), 3u);
        auto& world = host->GetWorld();
        // Made like an item view: the picture on a child of the object.
        const auto icon = [&](std::size_t picture, engine::Transform* parent) {
            engine::SceneObject& made =
                parent ? world.CreateObject("Icon", *parent) : world.CreateObject("Icon");
            world.CreateObject("Picture", made.GetTransform()).AddComponent<engine::SpriteRenderer>().sprite =
                pictures.at(picture % pictures.size());
            return &made;
        };
        const std::vector<std::vector<std::size_t>> orders{{0, 3}, {2}};
        for (std::size_t i = 0; i < orders.size(); ++i) {
            auto* spot = world.Find("MissionArea/Counter" + std::to_string(i + 1) + "/Customer");
            ASSERT_NE(spot, nullptr);
            auto* customer = spot->GetComponent<game::CustomerEcsComponent>();
            std::vector<std::pair<app::DbEntityId, engine::SceneObject*>> icons;
            for (std::size_t picture : orders[i])
                icons.emplace_back(app::DbEntityId("item" + std::to_string(picture)), icon(picture, nullptr));
            customer->SetValues(icons);
            customer->OrderBubble.Get()->SetActive(true);
            for (auto& [id, made] : icons)
                made->GetTransform().Parent()->Owner().SetActive(true);
        }
        if (auto* hand = world.Find("MissionArea/Florist/Root/Body/ArmR/Hand")) {
            auto* held = icon(1, &hand->GetTransform());
            held->GetComponentInChildren<engine::SpriteRenderer>()->sortingOrder = 19;
        }
        // The wrapping table at work: its ring over it, a little more than half gone.
        auto* wrap = world.Find("MissionArea/Wrap/TimerAt");
        auto* ring = world.Find("MissionArea/Timers/WrapTable/Work");
        ASSERT_TRUE(wrap && ring);
        auto* timer = ring->GetComponent<game::TimerEcsComponent>();
        timer->InitPosition(wrap->GetTransform().Position());
        timer->SetTimeoutState(0.4f);
        // The cat (shown once it is bought) at one of its timelines.
        Area()->GetComponentInChildren<game::CatEcsComponent>(true)->SetAnimation(true);
        host->Step(30);
        host->SaveScreenshot(
            (shots / ("mission_" + std::to_string(width) + "x" + std::to_string(height) + ".png")).string());
        EXPECT_FALSE(startup->Failure());
    }
}

} // namespace
