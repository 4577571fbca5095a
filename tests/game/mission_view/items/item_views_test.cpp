/*
 * Item views are followed from the request for a view, through its arrival and placement in a
 * socket, to its return to the pool. The creation system asks a factory for one view per item and
 * links it to the item; the socket system then parents it under a free socket of whichever holder
 * the item's CStationRef names. A fake factory keeps its loads open until ArriveAll, so tests can
 * destroy items or stop the system while a load is running. A view that arrives between two runs
 * is placed by the next RunVisuals. The last test uses the scene-based factory instead, without
 * the pool.
 */
#include "../../no_assets.hpp"
#include "../stations/views_fixture.hpp"
#include "app/assets/asset_provider.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission_view/api/entity_handle.hpp"
#include "game/mission_view/api/item_view_factory.hpp"
#include "game/mission_view/items/item_systems.hpp"
#include "game/mission_view/items/item_views.hpp"
#include "game/mission_view/items/scene_item_view_factory.hpp"
#include "runtime/tasks/task_completion_source.hpp"

using namespace game;
using views_test::ViewsTest;

namespace {

/// Hands out pooled instances of one template when the test lets the pending loads arrive.
class FakeItemViewFactory final : public IItemViewFactory {
public:
    explicit FakeItemViewFactory(DynamicItemEcsComponent& templ)
        : _template(templ) {}

    // Returns a task that stays open, its source kept in _pending, until ArriveAll completes it.
    // The expectation pins the flags the creation system must pass, since ArriveAll answers with a
    // pooled, inactive instance.
    runtime::Task<DynamicItemEcsComponent*> CreateItemViewAsync(const ItemRuntimeModel&, bool keepDisabled,
                                                                bool pooled) override {
        EXPECT_TRUE(keepDisabled && pooled);
        _pending.emplace_back();
        return _pending.back().GetTask();
    }
    // Counts only loads not yet completed, as ArriveAll empties the list; it is not a total of all
    // requests.
    int Pending() const { return static_cast<int>(_pending.size()); }
    /// Every pending load arrives, in order; the views they gave.
    std::vector<DynamicItemEcsComponent*> ArriveAll() {
        std::vector<DynamicItemEcsComponent*> views;
        // The list is moved out before any result is set, because SetResult can run the waiting
        // code at once and that code may ask for another load. Such a request then joins the fresh
        // list instead of changing the one being walked. The clear puts the moved-from vector into
        // a known empty state.
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& load : pending) {
            auto* view = toolkit::ObjectPool::Instance().Spawn(_template);
            // Switched off before it is handed over, as keepDisabled demands, so that the view can
            // be seen to appear only when it is placed.
            view->Owner().SetActive(false);
            views.push_back(view);
            load.SetResult(view);
        }
        return views;
    }

private:
    // A reference to the test's template, which also selects the pool to spawn from; it has to
    // outlive the factory.
    DynamicItemEcsComponent& _template;
    std::vector<runtime::TaskCompletionSource<DynamicItemEcsComponent*>> _pending;
};

// Sets up two holders with two sockets each, the tray of a station and the hands of a player, and
// runs the creation, socket and cleanup systems over them.
class ItemViewsTest : public ViewsTest {
protected:
    ItemViewsTest() {
        // The pool is bound to this world before anything can spawn from it.
        toolkit::ObjectPool::Bind(*world, frames);
        auto& view = world->CreateObject("RoseView");
        templ = &view.AddComponent<DynamicItemEcsComponent>();
        // Half scale, so a placed view is expected at (0.5, 0.5, 0.5) instead of the default 1.
        view.AddComponent<ItemParentEcsComponent>().ScaleInSocket = 0.5f;
        auto& marker = view.AddComponent<SceneEcsEntity>();
        marker.LogicType = LogicEcsObjectType::Item;
        marker.Autobind = false;
        factory = std::make_unique<FakeItemViewFactory>(*templ);

        // The scene holders carry the ids tray_1 and florist, and the logic station and player
        // made below are given the same ids.
        tray = &Holder<ItemSocketEcsComponent>("tray_1", LogicEcsObjectType::Station, 2);
        hands = &Holder<ItemSocketEcsPlayerComponent>("florist", LogicEcsObjectType::Player, 2);
        trayEntity = &Station("tray_1", "Tray");
        player = &Mission().CreateEntity();
        player->Set<CPlayer>("florist");
        MissionViewBinding::LinkPlayer(Visual(), *player);

        creation = std::make_unique<ItemCreationVisualSystem>(Mission(), Visual(), *binder, *factory);
        sockets = std::make_unique<ItemSocketVisualSystem>(Mission(), Visual(), &sounds);
        creation->Activate();
        sockets->Activate();
        cleanup = std::make_unique<LogicRefCleanupSystem>(Mission());
        cleanup->Initialize();
    }
    // Runs before the base destructor, so the systems are torn down while the contexts they were
    // built on still exist. One test has already torn creation down itself, so its TearDown has to
    // bear a second call.
    ~ItemViewsTest() override {
        cleanup->TearDown();
        creation->TearDown();
    }

    // Makes a scene object with the given number of sockets, each a child node, and converts it to
    // a visual entity of the mission scope. Sorting orders go up in tens, so a count of 2 gives 10
    // and 20.
    template <typename TSockets>
    TSockets& Holder(const char* id, LogicEcsObjectType type, int count) {
        auto& object = world->CreateObject(id);
        auto& view = object.AddComponent<TSockets>();
        for (int i = 0; i < count; ++i) {
            ItemSocket socket;
            socket.Node =
                &world->CreateObject("Socket" + std::to_string(i), object.GetTransform()).GetTransform();
            socket.SortingOrder = 10 * (i + 1);
            view.Sockets.push_back(socket);
        }
        auto& marker = object.AddComponent<SceneEcsEntity>();
        marker.LogicType = type;
        marker.LogicId = app::DbEntityId(id);
        binder->ConvertToEntity(marker, ScopeBindType::Mission, nullptr);
        return view;
    }
    // CStationRef names the holder whether it is a station or a player; handing an item on means
    // replacing that reference.
    ecs::Entity& Item(const char* id, ecs::Entity& holder) {
        ecs::Entity& e = Mission().CreateEntity();
        e.Set<CItem>(&ItemModel(id));
        e.Add<CStationRef>().SetValue(&holder);
        return e;
    }
    // Creation comes first, then sockets, the order every test counts on.
    void RunVisuals() {
        creation->Execute();
        sockets->Execute();
    }
    // Dereferences without a check: the template has this component, so instances spawned from it
    // do too.
    static ItemParentEcsComponent& ParentOf(DynamicItemEcsComponent& view) {
        return *view.Owner().GetComponent<ItemParentEcsComponent>();
    }
    // The first child of the socket's node, or null when the socket is empty.
    static engine::Transform* Held(const ItemSocket& socket) {
        return socket.Node->ChildCount() ? &socket.Node->GetChild(0) : nullptr;
    }

    views_test::RecordedSounds sounds;
    DynamicItemEcsComponent* templ = nullptr;
    std::unique_ptr<FakeItemViewFactory> factory;
    ItemSocketEcsComponent* tray = nullptr;
    ItemSocketEcsPlayerComponent* hands = nullptr;
    ecs::Entity* trayEntity = nullptr;
    ecs::Entity* player = nullptr;
    std::unique_ptr<ItemCreationVisualSystem> creation;
    std::unique_ptr<ItemSocketVisualSystem> sockets;
    std::unique_ptr<LogicRefCleanupSystem> cleanup;
};

TEST_F(ItemViewsTest, AnItemViewIsMadePlacedHandedOnAndReleasedAndItsInstanceIsReusedCleanly) {
    // The rose is created before the lily, so views[0] is the rose's and views[1] the lily's.
    ecs::Entity& rose = Item("rose", *trayEntity);
    Item("lily", *trayEntity);
    RunVisuals();
    // CGenerating marks an item whose load is running. The second run below finds it and must not
    // ask again, so the count stays at 2.
    EXPECT_TRUE(rose.Has<CGenerating>());
    ASSERT_EQ(factory->Pending(), 2);
    RunVisuals();
    EXPECT_EQ(factory->Pending(), 2) << "one load per item";

    auto views = factory->ArriveAll();
    EXPECT_FALSE(rose.Has<CGenerating>());
    // The link from item to view exists as soon as the load completes, before the socket system
    // has run.
    EXPECT_EQ((VisualContext::FirstOrDefault<VDynamicItem, DynamicItemEcsComponent*>(&rose)), views[0]);
    EXPECT_FALSE(views[0]->Owner().ActiveSelf()) << "shown once placed";
    RunVisuals();
    EXPECT_TRUE(views[0]->Owner().ActiveSelf());
    EXPECT_EQ(Held(tray->Sockets[0]), &views[0]->GetTransform());
    EXPECT_EQ(Held(tray->Sockets[1]), &views[1]->GetTransform()) << "the first socket is taken";
    EXPECT_EQ(views[0]->GetTransform().LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(ParentOf(*views[0]).SocketView(), tray);
    EXPECT_TRUE(sounds.Take().empty()) << "placing on a station is silent";

    // Handed to the florist twice in one frame: placed once, in the final holder.
    rose.ReplaceNew<CStationRef>().SetValue(trayEntity);
    rose.ReplaceNew<CStationRef>().SetValue(player);
    RunVisuals();
    EXPECT_EQ(Held(hands->LeftSocket()), &views[0]->GetTransform());
    EXPECT_EQ(Held(tray->Sockets[0]), nullptr);
    EXPECT_EQ(ParentOf(*views[0]).SocketView(), hands);
    // Two replacements but a single sound: had both been acted on, the list would not be exactly
    // this one entry.
    EXPECT_EQ(sounds.Take(), (std::vector<std::string>{"audio/pick_up"}));

    // Sold: the view goes back to the pool, and the next item gets the same instance afresh.
    PooledViewHandle<DynamicItemEcsComponent> roseView(views[0]);
    // Taken while the rose still exists, since the lookup goes by the logic entity. The visual
    // entity itself is still there to be read after the rose is destroyed.
    const auto visuals = VisualContext::EnumerateVisualsFor(&rose);
    rose.Destroy();
    RunVisuals();
    EXPECT_FALSE(roseView) << "the rose's use of the view is over";
    EXPECT_FALSE(visuals[0]->Has<VDynamicItem>());
    EXPECT_EQ(Held(hands->LeftSocket()), nullptr);

    ecs::Entity& tulip = Item("tulip", *player);
    RunVisuals();
    auto reused = factory->ArriveAll();
    ASSERT_EQ(reused[0], views[0]) << "the pool hands the instance out again";
    RunVisuals();
    // Exactly one visual entity for the tulip, so the instance brought no link over from its
    // earlier use.
    EXPECT_EQ(VisualContext::EnumerateVisualsFor(&tulip).size(), 1u);
    EXPECT_EQ(Held(hands->LeftSocket()), &reused[0]->GetTransform());
    EXPECT_EQ(ParentOf(*reused[0]).SocketView(), hands);
}

TEST_F(ItemViewsTest, AnItemGoneBeforeItsViewArrivesSendsTheViewBackAndADestroyedOneAsksForNone) {
    ecs::Entity& rose = Item("rose", *trayEntity);
    // Read before the entity is destroyed, because the expected warning names it.
    const int index = rose.creationIndex();
    RunVisuals();
    rose.Destroy();
    auto views = factory->ArriveAll();
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning,
                             "Logic entity #" + std::to_string(index) +
                                 " for Item with id#rose was destroyed during async Item View creation!"));
    EXPECT_TRUE(Visual().AllOf<VDynamicItem>().ToArray().empty()) << "no visual entity";
    // Spawning directly from the same template returns this instance only if the late view was
    // despawned.
    EXPECT_EQ(toolkit::ObjectPool::Instance().Spawn(*templ), views[0]) << "the view was back in the pool";

    // Made and destroyed within one frame, as when a mission ends: no load at all.
    Item("lily", *trayEntity).Destroy();
    // The item was destroyed before creation ran, so the system never gets to request a view for
    // it.
    RunVisuals();
    EXPECT_EQ(factory->Pending(), 0);

    // A load still running when the feature stops is dropped with it.
    ecs::Entity& tulip = Item("tulip", *trayEntity);
    RunVisuals();
    // After this the result of ArriveAll reaches nobody. Nothing removes the marker, so the tulip
    // still has CGenerating.
    creation->TearDown();
    factory->ArriveAll();
    EXPECT_TRUE(tulip.Has<CGenerating>());
}

TEST_F(ItemViewsTest, SocketsSkipHiddenAndFullPlacesAndTheHandIndicesAreChecked) {
    // Only the first of the tray's two sockets is hidden, so the rose has to take the second.
    tray->Sockets[0].Node->Owner().SetActive(false);
    ecs::Entity& rose = Item("rose", *trayEntity);
    Item("lily", *player);
    Item("tulip", *player);
    ecs::Entity& iris = Item("iris", *player);
    RunVisuals();
    auto views = factory->ArriveAll();
    RunVisuals();
    EXPECT_EQ(Held(tray->Sockets[1]), &views[0]->GetTransform()) << "a hidden socket is passed over";
    // The socket takes over the hold type of the item placed in it.
    EXPECT_EQ(tray->Sockets[1].HoldType, ParentOf(*views[0]).HoldType);
    EXPECT_EQ(Held(hands->LeftSocket()), &views[1]->GetTransform());
    EXPECT_EQ(Held(hands->RightSocket()), &views[2]->GetTransform());
    // Two hands for three items: the lily and the tulip fill them in order of creation, and the
    // iris keeps its loaded view, inactive and without a parent.
    EXPECT_FALSE(views[3]->Owner().ActiveSelf()) << "a third item finds no free hand";
    EXPECT_EQ(views[3]->GetTransform().Parent(), nullptr);
    (void)rose;
    (void)iris;

    // With two sockets the valid indices are 0 and 1, so 2 is just past the end and the -1 below
    // is just before the start. Both must throw instead of reading outside the list.
    hands->RightSocketIndex = 2;
    EXPECT_THROW((void)hands->RightSocket(), runtime::IndexOutOfRangeException);
    hands->LeftSocketIndex = -1;
    EXPECT_THROW((void)hands->LeftSocket(), runtime::IndexOutOfRangeException);
}

} // namespace

namespace {

/// The item template of a test, turned and moved off the origin; no pictures.
class TurnedTemplate final : public engine::ISceneAssetResolver, public game_test::NoAssets {
public:
    std::shared_ptr<const void> ResolveSprite(std::string_view) override { return nullptr; }
    // Gives the same bouquet for every name, so it does not matter which template the item model
    // asks for. Its offset of (3, 4) and turn of 30 degrees would both show if the factory kept
    // them.
    std::shared_ptr<const engine::SceneFile> ResolveTemplate(std::string_view name) override {
        return engine::SceneFile::Parse(std::string(name), R"({"name": "Bouquet",
          "transform": {"position": [3, 4, 0], "rotation": [0, 0, 30]},
          "components": [{"type": "Game.MissionView.DynamicItemEcsComponent"}]})");
    }
};

// A new copy of an item's template (not one from the pool) stands at the origin, upright, whatever the
// template's own placement.
TEST_F(ViewsTest, ANewItemViewStandsAtTheOriginUnturned) {
    TurnedTemplate content;
    engine::SceneLoader loader(*world, &content);
    SceneItemViewFactory factory(content, loader);
    // Neither kept disabled nor pooled, so the result must be a fresh copy that is already active.
    auto made = factory.CreateItemViewAsync(ItemModel("rose"), false, false);
    // The template resolves at once, so the task is finished on return. The assertion guards the
    // read of Result below.
    ASSERT_TRUE(made.IsCompletedSuccessfully());
    engine::Transform& placed = made.Result()->GetTransform();
    EXPECT_EQ(placed.Parent(), nullptr);
    EXPECT_EQ(placed.LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_NEAR(placed.LocalEulerAngles().z, 0.0f, 1e-4f);
    EXPECT_TRUE(placed.Owner().ActiveSelf());
}

} // namespace
