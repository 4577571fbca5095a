// The game's contexts over a test registry holding the shell's, the economy's and the mission's types,
// a game configuration with one player row, and builders of a small hand-made mission. Asked for, the
// engine's and the mission views' types are registered too, so the visual context knows the views.
#pragma once

#include "../economy/economy_fixture.hpp"
#include "engine/register_types.hpp"
#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/mission/api/register_mission_types.hpp"
#include "game/mission_view/api/register_mission_view_types.hpp"

namespace mission_test {

using app::DbEntityId;

class MissionTest : public ::testing::Test {
protected:
    explicit MissionTest(bool withViewTypes = false) {
        auto m = economy_test::RegisterEconomyTestTypes(*registry);
        game::RegisterMissionTypes(m);
        if (withViewTypes) {
            engine::RegisterTypes(*registry);
            game::RegisterMissionViewTypes(m);
        }
        contexts = std::make_unique<game::EcsContexts>();
        auto player = std::make_shared<game::PlayerModel>();
        player->ActionsQueueSize = 4;
        app::MemoryCtxBuilder builder({app::DbCollection::Of<game::PlayerModel>({player})});
        data.Context = builder.BuildAsync(nullptr).Result();
    }
    ~MissionTest() override {
        contexts.reset();
        ecs::Contexts::DestroyInstance();
    }

    game::MissionContext& Mission() { return contexts->Mission(); }

    static std::shared_ptr<game::ItemRuntimeModel> Item(const char* id,
                                                        std::vector<DbEntityId> content = {}) {
        return std::make_shared<game::ItemRuntimeModel>(DbEntityId(id), true, 1.0, DbEntityId("Bouquets"),
                                                        std::move(content), "Bouquet");
    }
    static std::shared_ptr<game::StationRuntimeModel>
    Station(const char* id, const char* group,
            std::vector<std::shared_ptr<game::IActionRuntimeModel>> presets) {
        return std::make_shared<game::StationRuntimeModel>(DbEntityId(id), std::move(presets), std::nullopt,
                                                           DbEntityId(group), 1, nullptr, std::nullopt);
    }
    static std::shared_ptr<game::CustomerActionRuntimeModel> Customer() {
        return std::make_shared<game::CustomerActionRuntimeModel>(0, 30.f, true, 0.f, 5.f, 2.0);
    }
    static std::shared_ptr<game::TrayActionRuntimeModel> Tray() {
        return std::make_shared<game::TrayActionRuntimeModel>(1, false, false);
    }

    runtime::LogCapture log;
    runtime::ScopedTypeRegistry registry;
    std::unique_ptr<game::EcsContexts> contexts;
    game::GameData data;
};

} // namespace mission_test
