// A hand-built mission played through the location's bindings: the real dispatcher, input, walking,
// station groups and actions, interaction, production and flower pots, with a fake path finder and
// scene. Taps go through the input; every frame runs the logic systems in mission order and then the
// item removal, on a stepped clock.
#pragma once

#include "../commands/commands_fixture.hpp"
#include "game/mission/commands/register_command_types.hpp"
#include "game/mission/interaction/register_interaction_types.hpp"
#include "game/mission/mission_data.hpp"
#include "game/mission/plants/plants.hpp"
#include "game/mission/plants/register_plant_types.hpp"
#include "game/mission/production/item_production.hpp"
#include "game/mission/production/register_production_types.hpp"
#include "game/mission/stations/group_systems.hpp"
#include "game/mission/stations/held_items.hpp"
#include "game/mission/stations/register_station_types.hpp"
#include "game/mission/stations/station_actions.hpp"
#include "game/shell/api/timer_system.hpp"
#include "game/shell/startup/client_config.hpp"
#include "runtime/di/container.hpp"

#include <algorithm>

namespace mission_test {

// Tests place stations with Station(), arm them with Start() and then play through Tap(), Step()
// and Run(). Stations must exist before Start(), which arms only the actions made so far.
class PlayTest : public MissionTest {
protected:
    // The order matters: signals are declared before handlers are bound to them, and the shared
    // instances and bindings are in the container before the first system is resolved from it.
    PlayTest() {
        game::DeclareMissionSignals(bus);
        // Two items fill the player's hands, which the full-hands tests rely on.
        config.PlayerMaxCapacity = 2;
        c.Bind<game::MissionContext>().FromInstance(Mission());
        c.Bind<game::IMissionData>().FromInstance(missionData);
        c.Bind<game::IMissionEcsFactory>().FromInstance(factory);
        c.Bind<game::IMissionPathFinder>().FromInstance(paths);
        c.Bind<game::IMovementScene>().FromInstance(scene);
        c.Bind<runtime::di::SignalBus>().FromInstance(bus);
        c.Bind<game::ClientConfig>().FromInstance(config);
        game::InstallCommandBindings(c);
        game::InstallStationBindings(c);
        game::InstallInteractionBindings(c);
        game::InstallProductionBindings(c);
        game::InstallPlantBindings(c);
        game::BindCommandSignals(handlers, c);
        game::BindProductionSignals(handlers, c);
        game::BindPlantSignals(handlers, c);

        // The list order is the order within a frame. Moving a system changes whether it sees the
        // work of another in the same frame or only in the next.
        logic = {
            std::make_shared<game::MissionTimerSystem>(Mission()),
            c.Resolve<game::BufferDequeueSystem>(),
            c.Resolve<game::InputSystem>(),
            c.Resolve<game::PositionSystem>(),
            c.Resolve<game::TraversalSystem>(),
            c.Resolve<game::ItemProductionSystem>(),
            c.Resolve<game::WateringPlantsSystem>(),
            c.Resolve<game::ScrappingPlantsSystem>(),
            c.Resolve<game::GrowingPlantsSystem>(),
            c.Resolve<game::InteractionCommandBufferSystem>(),
            c.Resolve<game::AwaitStateSystem>(),
            c.Resolve<game::GroupStateSystem>(),
            c.Resolve<game::GroupTimeoutSystem>(),
            c.Resolve<game::ResolveActionSystem>(),
            c.Resolve<game::ResetActionSystem>(),
            c.Resolve<game::ProductionSpoilSystem>(),
            c.Resolve<game::ItemRemovalSystem>(),
        };
        // Only the reactive systems have something to activate. It is done before the player and
        // the stations are made, so that their changes are already noticed.
        for (auto& system : logic)
            if (auto* reactive = dynamic_cast<ecs::ReactiveSystem*>(system.get()))
                reactive->Activate();
        player = &factory.CreatePlayer("Florist");
        player->Set<game::CLogicPosition>({0, 0});
        // The scene keeps its own position for the player, so it is set to match the logic
        // position.
        scene.objects[player] = {0, 0};
    }
    ~PlayTest() override {
        // The counterpart of Activate, done here while the mission, the container and the bus
        // still exist.
        for (auto& system : logic)
            if (auto* reactive = dynamic_cast<ecs::ReactiveSystem*>(system.get()))
                reactive->Clear();
        handlers.Clear();
    }

    /// Arms the actions made so far, as the mission's start does.
    void Start() { c.Resolve<game::ResetActionSystem>()->Initialize(); }

    /// One frame of `dt` seconds; a walk asked for in it is given the straight path at once.
    void Step(float dt = 0.1f) {
        // Set before the systems run, so that all of them work with this frame's length.
        Mission().Set<game::CTick>(dt);
        for (auto& system : logic)
            system->Execute();
        // Paths are answered after the systems, so a walk asked for in this frame moves in the
        // next one at the earliest. The loop also takes requests that come in while answering.
        while (!paths.requests.empty())
            paths.Answer();
    }
    void Run(float seconds, float dt = 0.1f) {
        // Half a step is taken off because the float sum drifts: 1.5 seconds at 0.1 run while t is
        // below 1.45, which gives 15 frames and not, by rounding, 16.
        for (float t = 0; t < seconds - dt / 2; t += dt)
            Step(dt);
    }
    /// A tap on the station (which stands where the player does), and the frames until the player is
    /// free again or `maxFrames` have passed.
    void Tap(ecs::Entity& station, int maxFrames = 20) {
        factory.CreateTapEvent(scene.screenOffset, &station);
        // One frame always runs before the first check, because the player still counts as free
        // until the input has taken the tap.
        Step();
        // Running out of frames is no failure here; tests that depend on it check PlayerFree()
        // themselves. The default allows 21 frames, about 2.1 seconds.
        for (int i = 0; i < maxFrames && !PlayerFree(); ++i)
            Step();
    }
    bool PlayerFree() {
        // All three are needed: between two queued commands the player can be idle with work still
        // waiting. A player without a state counts as idle.
        return player->Get<game::CState>(game::State::Idle) == game::State::Idle &&
               player->Get<game::CCommandBuffer>()->Value->IsEmpty() && !player->Has<game::CInteracting>();
    }

    /// A station of its presets in the group `group` (made when first named, with a life of
    /// `groupTimeout` seconds), with its action entities.
    ecs::Entity& Station(const char* id, const char* group,
                         std::vector<std::shared_ptr<game::IActionRuntimeModel>> presets,
                         std::optional<float> groupTimeout = std::nullopt) {
        // The model is kept in the fixture because the entity is made from a reference to it. The
        // base is named explicitly, since this method hides the one it calls.
        models.push_back(MissionTest::Station(id, group, std::move(presets)));
        ecs::Entity& station = factory.CreateStation(*models.back());
        // A new id inserts a null pointer, and the reference lets the assignment below fill that
        // entry. For a group that already exists, `groupTimeout` is ignored.
        ecs::Entity*& groupEntity = groupsById[group];
        if (!groupEntity) {
            groupModels.push_back(std::make_unique<game::GroupRuntimeModel>(DbEntityId(group), groupTimeout,
                                                                            std::nullopt, std::nullopt));
            groupEntity = &factory.CreateStationGroup(*groupModels.back(), {&station});
        }
        for (ecs::Entity* action : game::StationActions::Create(Mission(), station, *groupEntity))
            actionsOf[&station].push_back(action);
        return station;
    }
    ecs::Entity& GroupOf(const char* id) { return *groupsById.at(id); }
    // `i` follows the order in which the station's actions were created. An unknown station or
    // index throws instead of returning a null.
    ecs::Entity& Action(ecs::Entity& station, std::size_t i = 0) { return *actionsOf.at(&station).at(i); }
    game::State StateOf(const char* group) { return GroupOf(group).Get<game::CState>(game::State::None); }

    // A lower priority number is tried first: 1 goes before the default 5. The items are passed as
    // plain pointers, so the test must keep them alive.
    static std::shared_ptr<game::ItemProductionActionRuntimeModel>
    Recipe(const game::ItemRuntimeModel& output, std::vector<const game::ItemRuntimeModel*> input = {},
           float time = 2.f, bool engaging = false, std::optional<float> expiry = std::nullopt,
           const game::ItemRuntimeModel* spoiled = nullptr, int priority = 5) {
        // Read before the call, because arguments are evaluated in no fixed order and the move
        // could otherwise empty the list first.
        const bool empty = input.empty();
        return std::make_shared<game::ItemProductionActionRuntimeModel>(
            priority, std::move(input), empty, &output, time, 0.f, nullptr, true, engaging, expiry, spoiled);
    }

    // Puts the item straight into the holder's possession, with no tap, walk or capacity check
    // made here.
    ecs::Entity& Hold(ecs::Entity& holder, const game::ItemRuntimeModel& model) {
        return factory.CreateItemEntity(model, holder);
    }
    /// The ids of the items the holder has, in order.
    std::vector<std::string> Held(const ecs::Entity& holder) {
        std::vector<std::string> ids;
        for (const game::ItemRuntimeModel* model : game::HeldItems::ModelsOf(Mission(), holder))
            ids.push_back(model->Id().ToString());
        return ids;
    }
    // For checks where it does not matter in which order the items were picked up.
    static std::vector<std::string> Sorted(std::vector<std::string> ids) {
        std::ranges::sort(ids);
        return ids;
    }
    // A counter never touched reads as 0.
    int Spoiled() { return Mission().Get<game::CProductionSpoiledCount>(0); }

    runtime::di::Container c;
    runtime::di::SignalBus bus;
    game::MissionSignalHandlers handlers{bus};
    game::ClientConfig config;
    game::MissionData missionData;
    game::MissionEcsFactory factory{Mission(), data};
    FakePathFinder paths;
    FakeScene scene;
    std::vector<std::shared_ptr<ecs::IExecuteSystem>> logic;
    ecs::Entity* player = nullptr;
    // Owned through pointers, so the models stay in place when the vectors grow and the entities
    // made from them keep valid references.
    std::vector<std::shared_ptr<game::StationRuntimeModel>> models;
    std::vector<std::unique_ptr<game::GroupRuntimeModel>> groupModels;
    std::map<std::string, ecs::Entity*> groupsById;
    std::map<const ecs::Entity*, std::vector<ecs::Entity*>> actionsOf;
};

} // namespace mission_test
