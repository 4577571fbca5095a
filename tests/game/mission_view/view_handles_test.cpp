/*
 * Checks that handles which outlive their target read as empty once it is gone, even when the same
 * object is handed out again for a new use. Each test takes a handle, ends the target's life by
 * destroying or recycling it, and then asks the old handle again. Scene object destruction shows
 * only after a frame has ended, while entity destruction and recycling show at once.
 * BindCreatedView joins a scene view to its logic entity, and the tests look at that link from
 * both ends.
 */
#include "game/mission_view/api/entity_handle.hpp"
#include "game/mission_view/api/mission_view_binding.hpp"
#include "game/mission_view/api/view_ref.hpp"
#include "game/mission_view/node_views.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "mission_view_fixture.hpp"

using namespace game;
using mission_view_test::MissionViewTest;
using mission_view_test::TestItemView;
using mission_view_test::VTestItem;

namespace {

TEST_F(MissionViewTest, AnEntityHandleStaysStaleWhenTheEntityObjectComesBackUnderTheSameIndex) {
    contexts->Mission().RemoveAll(); // creation indices start again from 0
    ecs::Entity& rose = Logic("rose");
    const int index = rose.creationIndex();
    EntityHandle handle(&rose);
    EntityHandle copy = handle;
    EXPECT_EQ(copy.Get(), &rose);

    rose.Destroy();
    EXPECT_FALSE(handle);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_THROW((void)*copy, runtime::NullReferenceException);

    // The next mission reuses the same entity object under the same creation index.
    contexts->Mission().RemoveAll();
    ecs::Entity& tulip = Logic("tulip");
    // The premise of the test: address and creation index are both equal, so neither could tell
    // the tulip from the rose. The old handle must stay empty although a new handle to the very
    // same object works.
    ASSERT_EQ(&tulip, &rose);
    ASSERT_EQ(tulip.creationIndex(), index);
    EXPECT_EQ(handle.Get(), nullptr) << "the old handle must not see the new entity";
    EXPECT_EQ(EntityHandle(&tulip).Get(), &tulip);
    EXPECT_FALSE(EntityHandle(nullptr));
}

TEST_F(MissionViewTest, AViewReadsAsGoneOnceItsSceneObjectIsDestroyed) {
    auto& object = world->CreateObject("Bin");
    object.AddComponent<TrashCanEcsComponent>();
    auto& marker = object.AddComponent<SceneEcsEntity>();
    marker.LogicType = LogicEcsObjectType::Station;
    marker.LogicId = app::DbEntityId("bin_1");
    ecs::Entity& bin = Logic("bin_1");
    ecs::Entity& visual = MissionViewBinding::BindCreatedView(*binder, Visual(), marker, bin);
    ViewRef<TrashCanEcsComponent> kept = visual.Get<VTrashCan>()->Ref();
    EXPECT_TRUE(kept);

    world->Destroy(object);
    EXPECT_TRUE(kept) << "a destroyed object lasts until the end of the frame";
    Frame();
    EXPECT_FALSE(kept);
    EXPECT_EQ(visual.Get<VTrashCan>()->GetValue(), nullptr);
    // The visual entity itself remains with a null value, and a search by id leaves it out.
    EXPECT_TRUE(MissionViewBinding::FindViewsById<VTrashCan>(Visual(), app::DbEntityId("bin_1")).empty());
    EXPECT_THROW((void)*kept, runtime::NullReferenceException);

    // The logic side: destroying the station clears the visual's back link.
    bin.Destroy();
    EXPECT_EQ(visual.Get<VLogicERef>()->GetValue(), nullptr);
}

TEST_F(MissionViewTest, APooledViewReusedForAnotherItemIgnoresWhatArrivesForTheFirst) {
    toolkit::ObjectPool::Bind(*world, frames);
    auto& templateObject = world->CreateObject("RoseView");
    auto& templ = templateObject.AddComponent<TestItemView>();
    auto& marker = templateObject.AddComponent<SceneEcsEntity>();
    marker.LogicType = LogicEcsObjectType::Item;
    marker.Autobind = false;
    auto& pool = toolkit::ObjectPool::Instance();

    // Binding is done by hand at each spawn, because one pooled instance serves different items in
    // turn and each use needs its own visual entity.
    auto spawnFor = [&](ecs::Entity& item) {
        TestItemView* view = pool.Spawn(templ);
        auto* copyMarker = view->Owner().GetComponent<SceneEcsEntity>();
        MissionViewBinding::BindCreatedView(*binder, Visual(), *copyMarker, item);
        return view;
    };

    ecs::Entity& rose = Logic("rose");
    TestItemView* first = spawnFor(rose);
    ASSERT_NE(first, &templ);
    EXPECT_EQ((EntityEx::First<VTestItem, TestItemView*>(rose, Visual())), first);
    // A picture load starts for the rose and is still running when the rose goes.
    PooledViewHandle<TestItemView> pending(first);
    EntityHandle pendingItem(&rose);
    // Plays the end of an asynchronous load: the handle is asked when the picture arrives, not
    // when the load starts, so a view recycled in between is skipped.
    auto pictureArrives = [&](const std::string& picture) {
        if (auto* view = pending.Get())
            view->Picture = picture;
    };

    // The visuals go first, while the rose still exists to look them up by; the view returns to
    // the pool only after both entities are gone.
    for (ecs::Entity* visual : VisualContext::EnumerateVisualsFor(&rose))
        visual->Destroy();
    rose.Destroy();
    pool.Recycle(engine::Ref<engine::Component>(first));
    EXPECT_EQ(first->Despawns, 1);
    EXPECT_FALSE(pending) << "taken back: the use is over";

    ecs::Entity& tulip = Logic("tulip");
    TestItemView* second = spawnFor(tulip);
    ASSERT_EQ(second, first) << "the pool hands the same instance out again";
    pictureArrives("Rose");
    EXPECT_EQ(second->Picture, "") << "the rose's picture must not land on the tulip";
    EXPECT_EQ(pendingItem.Get(), nullptr);

    PooledViewHandle<TestItemView> current(second);
    EXPECT_EQ(current.Get(), second);
    auto visuals = VisualContext::EnumerateVisualsFor(&tulip);
    // Exactly one: the visual made for the rose does not linger on the reused instance.
    ASSERT_EQ(visuals.size(), 1u);
    EXPECT_EQ(visuals[0]->Get<VTestItem>()->GetValue(), second);
    EXPECT_EQ(visuals[0]->Get<VLogicERef>()->GetValue(), &tulip);

    // A view destroyed with its pool is gone for every handle.
    pool.RemovePool(templ, true);
    // A frame has to end before the handle is asked, since destroyed scene objects last until
    // then.
    Frame();
    EXPECT_FALSE(current);
}

} // namespace
