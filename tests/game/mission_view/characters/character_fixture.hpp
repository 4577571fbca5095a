// The mission views' fixture with the mission's and the location's components in the contexts too, a
// state machine with the florist's and the helper's parameters, and scene objects made in code.
#pragma once

#include "../mission_view_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "game/location/api/location_components.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/register_mission_types.hpp"

#include <initializer_list>
#include <utility>

namespace mission_view_test {

class CharacterViewTest : public MissionViewTest {
protected:
    CharacterViewTest() {
        binder.reset();
        contexts.reset();
        ecs::Contexts::DestroyInstance();
        {
            auto m = registry->Module("Game.MissionViewTests");
            game::RegisterMissionTypes(m);
            game::RegisterLocationComponents(m);
        }
        contexts = std::make_unique<game::EcsContexts>();
        binder = std::make_unique<game::VisualEcsBinder>(contexts->Visual());
    }

    /// A state machine of one layer over the given states, with these booleans, floats and triggers.
    static std::shared_ptr<engine::AnimatorController>
    Controller(std::initializer_list<const char*> states, std::initializer_list<const char*> bools,
               std::initializer_list<const char*> floats, std::initializer_list<const char*> triggers) {
        auto c = std::make_shared<engine::AnimatorController>();
        using T = engine::AnimatorParameterType;
        for (auto [names, type] : {std::pair{bools, T::Bool}, {floats, T::Float}, {triggers, T::Trigger}})
            for (const char* name : names)
                c->parameters.push_back({name, type});
        engine::AnimatorLayer layer;
        for (const char* state : states) {
            engine::AnimatorState s;
            s.name = state;
            layer.states.push_back(s);
        }
        c->layers.push_back(layer);
        return c;
    }

    engine::SceneObject& Object(const std::string& name, engine::Vector3 at = {}) {
        engine::SceneObject& o = world->CreateObject(name);
        o.GetTransform().SetPosition(at);
        return o;
    }

    /// A visual entity holding the view's components, linked to `logic` when given.
    ecs::Entity& Bind(game::IEcsComponent& view, ecs::Entity* logic = nullptr) {
        ecs::Entity& e = Visual().CreateEntity();
        view.AddToEntity(e);
        if (logic)
            Visual().LinkViewToLogic(*logic, e);
        return e;
    }

    /// One frame of 1/30 s, late update (and so the tweens) included.
    void Step() {
        world->BeginFrame(1.f / 30);
        frames.Tick(world->GetTime().deltaTime, world->GetTime().unscaledDeltaTime);
        world->Update();
        world->LateUpdate();
        world->EndFrame();
    }

    game::MissionContext& Mission() { return contexts->Mission(); }
    game::GameContext& Game() { return contexts->Game(); }
};

} // namespace mission_view_test
