// The mission views' fixture with the mission's components as well, and small builders: logic
// stations and groups linked to scene views, and an animator whose state names the last trigger.
#pragma once

#include "../mission_view_fixture.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/scene/scene_loader.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/register_mission_types.hpp"
#include "game/mission_view/api/mission_view_binding.hpp"
#include "game/shell/api/sound_effects.hpp"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace views_test {

using app::DbEntityId;

/// An animator with a bool "isWalking" and these triggers; each trigger switches to the state of its
/// own name once the animator steps.
inline std::shared_ptr<engine::AnimatorController> TriggerProbe(std::initializer_list<const char*> triggers) {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto parameter = [](const char* name, engine::AnimatorParameterType type) {
        engine::AnimatorParameter p;
        p.name = name;
        p.type = type;
        return p;
    };
    controller->parameters.push_back(parameter("isWalking", engine::AnimatorParameterType::Bool));
    engine::AnimatorLayer layer;
    auto state = [](const char* name) {
        engine::AnimatorState s;
        s.name = name;
        return s;
    };
    layer.states.push_back(state("Idle"));
    for (const char* trigger : triggers) {
        controller->parameters.push_back(parameter(trigger, engine::AnimatorParameterType::Trigger));
        layer.states.push_back(state(trigger));
        engine::AnimatorTransition to;
        to.to = trigger;
        engine::AnimatorCondition condition;
        condition.parameter = trigger;
        to.conditions.push_back(condition);
        layer.anyStateTransitions.push_back(to);
    }
    controller->layers.push_back(std::move(layer));
    return controller;
}

/// The state the animator is in after one step: the last trigger set, or "Idle".
inline std::string LastTrigger(engine::Animator& animator) {
    animator.Step(0.01f);
    return std::string(animator.GetCurrentStateInfo().name);
}

class ViewsTest : public mission_view_test::MissionViewTest {
protected:
    ViewsTest() {
        auto m = registry->Module("Game.Mission");
        game::RegisterMissionTypes(m);
        // The contexts are made again to hold the mission's components.
        binder.reset();
        contexts.reset();
        ecs::Contexts::DestroyInstance();
        contexts = std::make_unique<game::EcsContexts>();
        binder = std::make_unique<game::VisualEcsBinder>(contexts->Visual());
    }

    game::MissionContext& Mission() { return contexts->Mission(); }
    /// A whole frame, tweens (late update) included.
    void Step(float seconds = 1.f / 30) {
        world->BeginFrame(seconds);
        frames.Tick(world->GetTime().deltaTime, world->GetTime().unscaledDeltaTime);
        world->Update();
        world->LateUpdate();
        world->EndFrame();
    }

    engine::SceneObject& LoadScene(const char* json) {
        engine::SceneLoader loader(*world);
        auto roots = loader.Load("views_test.json", json);
        roots.at(0)->GetComponent<game::SceneView>()->SetActive(true); // a mission shows the area
        return *roots.at(0);
    }
    std::vector<ecs::Entity*> Convert(engine::SceneObject& root) {
        return game::MissionViewBinding::ConvertMissionScene(*binder, *root.GetComponent<game::SceneView>());
    }

    game::StationRuntimeModel& StationModel(const char* id, const char* group) {
        stations.push_back(std::make_shared<game::StationRuntimeModel>(
            DbEntityId(id), std::vector<std::shared_ptr<game::IActionRuntimeModel>>{}, std::nullopt,
            DbEntityId(group), 1, nullptr, std::nullopt));
        return *stations.back();
    }
    const game::ItemRuntimeModel& ItemModel(const char* id, bool canOrder = true) {
        items.push_back(std::make_shared<game::ItemRuntimeModel>(
            DbEntityId(id), canOrder, 1.0, DbEntityId("Bouquets"), std::vector<DbEntityId>{}, "Bouquet"));
        return *items.back();
    }

    /// A station linked to its scene views (those of its id), when it has any.
    ecs::Entity& Station(const char* id, const char* group, bool link = true) {
        ecs::Entity& e = Mission().CreateEntity();
        e.Set<game::CStation>(&StationModel(id, group));
        if (link)
            game::MissionViewBinding::LinkStation(Visual(), e, DbEntityId(id));
        return e;
    }
    ecs::Entity& Group(const char* id, const std::vector<ecs::Entity*>& members) {
        groups.push_back(std::make_shared<game::GroupRuntimeModel>(DbEntityId(id), std::nullopt, std::nullopt,
                                                                   std::nullopt));
        ecs::Entity& e = Mission().CreateEntity();
        e.Set<game::CGroup>(groups.back().get());
        e.Set<game::CState>(game::State::Idle);
        e.Add<game::CStationGroup>().Set(members);
        return e;
    }
    template <typename TTimer>
    static void StartTimer(ecs::Entity& e, float current, float max) {
        auto& timer = e.Add<TTimer>();
        timer.Current = current;
        timer.Max = max;
        e.CommitChanges<TTimer>();
    }

    std::vector<std::shared_ptr<game::StationRuntimeModel>> stations;
    std::vector<std::shared_ptr<game::GroupRuntimeModel>> groups;
    std::vector<std::shared_ptr<game::ItemRuntimeModel>> items;
};

/// The effects a view asked for, in order.
class RecordedSounds final : public game::ISoundEffects {
public:
    void Play(std::string_view name, float) override { played.emplace_back(name); }
    /// What was played since the last call.
    std::vector<std::string> Take() { return std::exchange(played, {}); }

    std::vector<std::string> played;
};

} // namespace views_test
