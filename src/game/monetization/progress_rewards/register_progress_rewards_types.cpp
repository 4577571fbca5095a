/*
 * Describes the gift row, the received-gifts component and the saved record to the type registry,
 * binding each registered name to its C++ member.
 */
#include "app/configdb/db_marks.hpp"
#include "app/persistence/profile_type_keys.hpp"
#include "ecs/context_info.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/monetization/progress_rewards/progress_reward_data.hpp"
#include "game/monetization/progress_rewards/progress_reward_model.hpp"
#include "game/monetization/register_monetization_types.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterProgressRewardData(runtime::ModuleBuilder& m) {
    using M = ProgressRewardModel;
    // The strings are the names fields are registered under, independent of the C++ names: "Id"
    // maps to `_id`. Renaming a member leaves them alone; changing a string changes the data
    // contract.
    m.Class<M>("Game.Configs.Models.ProgressRewardModel")
        .Implements<app::IDbEntity>()
        .Field("Id", &M::_id)
        .With<app::DataMember>()
        .Field("LocationId", &M::LocationId)
        .With<app::DataMember>()
        .Field("Reward", &M::Reward)
        .With<app::DataMember>()
        .Field("RewardBeforeMission", &M::RewardBeforeMission)
        .With<app::DataMember>()
        .Field("DeltaMissions", &M::DeltaMissions)
        .With<app::DataMember>();
    ecs::DeclareComponent<CProgressRewardReceived>(m, "Game.Monetization.CProgressRewardReceived")
        .Attr<GameCtx>();
    // `RewardsReceived` is optional, so the record can hold no list at all as well as an empty
    // one.
    app::RegisterProfileRecord<ProgressRewardData>(m, "Serialization.ProgressRewardData")
        .Field("RewardsReceived", &ProgressRewardData::RewardsReceived);
}

// Adds nothing of its own; the data registration stays separate so that code which only saves and
// reads can call it alone.
void RegisterProgressRewardTypes(runtime::ModuleBuilder& m) {
    RegisterProgressRewardData(m);
}

} // namespace game
