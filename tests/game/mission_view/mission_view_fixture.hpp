// The game's contexts and a scene world over a test registry holding the engine's, the shell's and the
// mission views' types, plus a logic marker and a pooled test view.
#pragma once

#include "app/configdb/db_types.hpp"
#include "ecs/ecs.hpp"
#include "engine/register_types.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "foundation/register_types.hpp"
#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/register_mission_view_types.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/register_types.hpp"
#include "game/shell/visual_ecs_binder.hpp"
#include "runtime/log.hpp"
#include "runtime/register_types.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"
#include "toolkit/pool/object_pool.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace mission_view_test {

/// A mission entity's marker.
struct CLogicName final : ecs::ValueComponent<std::string> {};

/// A pooled item view that shows one picture name; spawned once per item.
class TestItemView;
// The forward declaration above is enough here, as the component holds the view by pointer.
struct VTestItem final : game::ViewComponent<TestItemView> {};

// Counts its despawns and forgets its picture after each, so tests can tell a reused instance from
// a new one and see that no state carries over.
class TestItemView final : public game::EcsViewBehaviour<game::ScopeBindType::Mission>,
                           public game::PooledEcsView {
public:
    std::string Picture;
    int Despawns = 0;

    // Stores a plain pointer to this view, so the component gives no ownership and must not be
    // read once the view is destroyed.
    void AddToEntity(ecs::Entity& entity) override { entity.Set<VTestItem>(this); }

protected:
    // Picture is cleared for the next use, while Despawns keeps adding up over the whole life of
    // the instance.
    void OnViewDespawned() override {
        Picture.clear();
        ++Despawns;
    }
};

// Base fixture with the mission and visual contexts, an empty world and the binder between them.
// Derived fixtures add their own systems and scene objects.
class MissionViewTest : public ::testing::Test {
protected:
    // All types are registered before the contexts and the world are made. The world works from
    // this registry, and the binder needs the visual context, so it comes last.
    MissionViewTest() {
        runtime::RegisterTypes(*registry);
        foundation::RegisterTypes(*registry);
        ecs::RegisterTypes(*registry);
        engine::RegisterTypes(*registry);
        game::RegisterShellTypes(*registry);
        {
            auto db = registry->Module("App.ConfigDb");
            app::RegisterDbTypes(db);
        }
        auto m = registry->Module("Game");
        game::RegisterMissionViewTypes(m);
        auto t = registry->Module("Tests.MissionView");
        // The attribute decides the context a component belongs to: the name marker goes to
        // mission entities, the view component to visual ones.
        ecs::DeclareComponent<CLogicName>(t, "Tests.MissionView.CLogicName").Attr<game::MissionCtx>();
        ecs::DeclareComponent<VTestItem>(t, "Tests.MissionView.VTestItem").Attr<game::VisualCtx>();
        t.Class<TestItemView>("Tests.MissionView.TestItemView")
            .Base<engine::Behaviour>()
            .Field("Picture", &TestItemView::Picture);
        contexts = std::make_unique<game::EcsContexts>();
        world = std::make_unique<engine::World>(registry.operator->());
        binder = std::make_unique<game::VisualEcsBinder>(contexts->Visual());
    }
    // The pool lets go of the world while that still exists. The binder goes before the visual
    // context it was built on, and the world with its views before the contexts; the shared ecs
    // instance goes last, so the next test starts afresh.
    ~MissionViewTest() override {
        toolkit::ObjectPool::Unbind();
        binder.reset();
        world.reset();
        contexts.reset();
        ecs::Contexts::DestroyInstance();
    }

    ecs::Entity& Logic(const std::string& name) {
        ecs::Entity& e = contexts->Mission().CreateEntity();
        e.Set<CLogicName>(name);
        return e;
    }
    // Advances everything by one thirtieth of a second. BeginFrame has to come first because it
    // sets the delta times passed to the scheduler, and waiting tasks get their tick before the
    // behaviours update.
    void Frame() {
        world->BeginFrame(1.f / 30);
        frames.Tick(world->GetTime().deltaTime, world->GetTime().unscaledDeltaTime);
        world->Update();
        world->EndFrame();
    }
    game::VisualContext& Visual() { return contexts->Visual(); }

    // Declared first, so it captures from the start of construction and is destroyed after the
    // other members.
    runtime::LogCapture log;
    // Declared ahead of the world, which holds a pointer to it.
    runtime::ScopedTypeRegistry registry;
    std::unique_ptr<game::EcsContexts> contexts;
    runtime::FrameScheduler frames;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<game::VisualEcsBinder> binder;
};

} // namespace mission_view_test
