/*
 * Looks up the reward's dynamic class in the current type registry and compares its registered
 * name; no registry or an unregistered class gives false.
 */
#include "game/economy/bank_screen/infinity_lives.hpp"

#include "game/economy/api/finance_contracts.hpp"
#include "runtime/types/type_registry.hpp"

#include <typeindex>

namespace game {

bool IsInfinityLivesReward(const IReward& reward) {
    if (!runtime::TypeRegistry::HasCurrent())
        return false;
    const auto* info = runtime::TypeRegistry::Current().Find(std::type_index(typeid(reward)));
    return info && info->Name() == "PlayerInfinityLivesReward";
}

} // namespace game
