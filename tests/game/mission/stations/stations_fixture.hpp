// A hand-built mission for the station actions and groups: stations, their groups and action entities
// made by hand as the mission start would make them, the real group controller, action controller and
// processor table, and the group, action and timer systems run frame by frame on a stepped clock.
#pragma once

#include "../mission_fixture.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/mission_data.hpp"
#include "game/mission/mission_ecs_factory.hpp"
#include "game/mission/stations/action_processor.hpp"
#include "game/mission/stations/group_systems.hpp"
#include "game/mission/stations/held_items.hpp"
#include "game/mission/stations/simple_action_processors.hpp"
#include "game/mission/stations/station_actions.hpp"
#include "game/mission/stations/station_group_controller.hpp"
#include "game/shell/api/timer_system.hpp"

#include <functional>

namespace mission_test {

/// Serves one preset class and records what it is asked to do.
template <typename TPreset>
class FakeActionProcessor final : public game::BaseActionProcessor<TPreset> {
public:
    bool Process(ecs::Entity& action) override {
        processed.push_back(&action);
        return processResult;
    }
    void Resolve(ecs::Entity& action) override { resolved.push_back(&action); }
    void Reset(ecs::Entity& action) override { reset.push_back(&action); }

    bool processResult = true;
    std::vector<ecs::Entity*> processed, resolved, reset;
};

class StationsTest : public MissionTest {
protected:
    explicit StationsTest(bool withViewTypes = false)
        : MissionTest(withViewTypes) {
        game::ActionProcessorTable table;
        table.Add(tray);
        table.Add(trash);
        table.Add(production);
        processors = std::make_unique<game::ActionProcessors>(std::move(table));
        actionController = std::make_unique<game::ActionController>(*processors);
        resetSystem = std::make_unique<game::ResetActionSystem>(Mission(), *actionController);
        resolveSystem = std::make_unique<game::ResolveActionSystem>(Mission(), *processors);
        resetSystem->Activate();
        resolveSystem->Activate();
    }
    ~StationsTest() override {
        resetSystem->Clear();
        resolveSystem->Clear();
        missionData.Shutdown();
    }

    /// One frame of the logic in mission order: timers, group cycle and time-out, resolve, reset.
    void Step(float dt = 0.1f) {
        Mission().Set<game::CTick>(dt);
        timers.Execute();
        groupStates.Execute();
        groupTimeouts.Execute();
        resolveSystem->Execute();
        resetSystem->Execute();
    }

    ecs::Entity& Player() { return factory.CreatePlayer("Florist"); }

    /// A station of its presets in a group of its own (made when first named), with one action entity
    /// per preset, each asking to be reset as at the mission's start.
    ecs::Entity& Station(const char* id, const char* group,
                         std::vector<std::shared_ptr<game::IActionRuntimeModel>> presets,
                         std::optional<float> groupTimeout = std::nullopt) {
        models.push_back(MissionTest::Station(id, group, presets));
        ecs::Entity& station = factory.CreateStation(*models.back());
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
    ecs::Entity& Action(ecs::Entity& station, std::size_t i = 0) { return *actionsOf.at(&station).at(i); }

    /// An open order at a counter that still misses `missing`.
    ecs::Entity& Order(const char* counter, game::ItemList missing) {
        ecs::Entity& station = Station(counter, counter, {Customer()});
        ecs::Entity& order = Action(station);
        order.Set<game::CMissingItems>(missing);
        order.Set<game::CInputItems>(missing);
        order.Add<game::CActionEnabled>();
        return order;
    }
    static std::shared_ptr<game::ItemProductionActionRuntimeModel>
    Production(const game::ItemRuntimeModel& output, std::vector<const game::ItemRuntimeModel*> input = {},
               bool engaging = false) {
        const bool empty = input.empty();
        return std::make_shared<game::ItemProductionActionRuntimeModel>(
            5, std::move(input), empty, &output, 2.f, 0.f, nullptr, true, engaging, std::nullopt, nullptr);
    }
    static std::shared_ptr<game::TrashcanActionRuntimeModel> Trashcan() {
        return std::make_shared<game::TrashcanActionRuntimeModel>(0, true, false);
    }
    ecs::Entity& Hold(ecs::Entity& holder, const game::ItemRuntimeModel& model) {
        return factory.CreateItemEntity(model, holder);
    }

    game::MissionEcsFactory factory{Mission(), data};
    game::MissionData missionData;
    std::shared_ptr<game::TrayActionProcessor> tray = std::make_shared<game::TrayActionProcessor>(Mission());
    std::shared_ptr<game::TrashcanActionProcessor> trash =
        std::make_shared<game::TrashcanActionProcessor>(Mission(), missionData);
    std::shared_ptr<FakeActionProcessor<game::ItemProductionActionRuntimeModel>> production =
        std::make_shared<FakeActionProcessor<game::ItemProductionActionRuntimeModel>>();
    std::unique_ptr<game::ActionProcessors> processors;
    std::unique_ptr<game::ActionController> actionController;
    game::StationGroupController groups{Mission()};
    game::MissionTimerSystem timers{Mission()};
    game::GroupStateSystem groupStates{Mission(), groups};
    game::GroupTimeoutSystem groupTimeouts{Mission()};
    std::unique_ptr<game::ResetActionSystem> resetSystem;
    std::unique_ptr<game::ResolveActionSystem> resolveSystem;
    std::vector<std::shared_ptr<game::StationRuntimeModel>> models;
    std::vector<std::unique_ptr<game::GroupRuntimeModel>> groupModels;
    std::map<std::string, ecs::Entity*> groupsById;
    std::map<const ecs::Entity*, std::vector<ecs::Entity*>> actionsOf;
};

} // namespace mission_test
