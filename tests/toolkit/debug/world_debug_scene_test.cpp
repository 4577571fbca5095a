/*
 * Connects an ECS context to an engine world through WorldDebugScene and checks the scene objects
 * that mirror the context and its entities. Types are registered first, then the catalogue builds
 * the context, and the scene adapter is made on top of the world. Views appear only when the
 * adapter is created with its editor flag set.
 */
#include "ecs/debug/context_observer.hpp"
#include "ecs/ecs.hpp"
#include "engine/register_types.hpp"
#include "toolkit/debug/world_debug_scene.hpp"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

struct CShop : ecs::IComponent {};

// Runs one whole engine frame in the order the world expects, so that behaviours update and the
// end-of-frame work is done.
void Frame(engine::World& world) {
    world.BeginFrame(1.0f / 60);
    world.Update();
    world.LateUpdate();
    world.EndFrame();
}

TEST(WorldDebugScene, EntityViewsAreSceneObjectsOfTheWorld) {
    runtime::ScopedTypeRegistry registry;
    ecs::RegisterTypes(*registry);
    engine::RegisterTypes(*registry);
    ecs::ComponentCatalogue catalogue(*registry, "Tests");
    catalogue.Add<CShop>("Tests.CShop");
    ecs::Context context(catalogue.Build("Game"));
    engine::World world(&*registry);
    WorldDebugScene scene(world, /*editor=*/true);

    // The entity exists before observation starts, so its view must come from the context's
    // present contents and not only from later creations.
    context.CreateEntity().Add<CShop>();
    ecs::ContextObserverHelper::Observe(scene, context);
    auto* observer = ecs::ContextObserverExtension::FindContextObserver(scene, context);
    ASSERT_NE(observer, nullptr);
    auto* root = scene.Find(observer->object());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "[Context] Game (1 entities, 0 reusable, 0 groups)");
    EXPECT_EQ(&root->GetScene(), &world.PersistentScene());
    ASSERT_EQ(root->GetTransform().ChildCount(), 1);
    EXPECT_EQ(root->GetTransform().GetChild(0).Owner().Name(), "Entity_1(CShop)");

    context.CreateEntity();
    Frame(world); // the observer's behaviour refreshes its name in the frame
    EXPECT_EQ(root->Name(), "[Context] Game (2 entities, 0 reusable, 0 groups)");

    // A Ref turns false once its object is gone, whereas the raw root pointer could not be tested
    // after ClearAll.
    engine::Ref<engine::SceneObject> rootRef(root);
    ecs::ContextObserverHelper::ClearAll(scene);
    Frame(world);
    EXPECT_FALSE(rootRef);
    EXPECT_EQ(ecs::ContextObserverExtension::FindContextObserver(scene, context), nullptr);
}

TEST(WorldDebugScene, NoViewsOutsideDebuggingRuns) {
    runtime::ScopedTypeRegistry registry;
    ecs::RegisterTypes(*registry);
    ecs::ComponentCatalogue catalogue(*registry, "Tests");
    catalogue.Add<CShop>("Tests.CShop");
    ecs::Context context(catalogue.Build("Game"));
    engine::World world(&*registry);
    // Without the editor argument, Observe leaves both the persistent and the active scene empty.
    WorldDebugScene scene(world);
    ecs::ContextObserverHelper::Observe(scene, context);
    EXPECT_TRUE(world.PersistentScene().Roots().empty());
    EXPECT_TRUE(world.ActiveScene().Roots().empty());
}

} // namespace
} // namespace toolkit
