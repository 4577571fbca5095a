/*
 * Builds the runtime models of mission actions by copying or moving constructor arguments into
 * members. Nearly all values are kept exactly as passed, with no range checks; the exception is
 * the expiration time of item production, which is normalized both at construction and in its
 * setter so that a stored value is always above zero.
 */
#include "game/mission/api/action_presets.hpp"

#include "game/economy/api/finance_contracts.hpp"

namespace game {

namespace {
// Folds the ways of saying "no timer" into one: 2.5 stays 2.5, while 0, -1 and an unset value all
// become none, so readers need only test whether a value is there.
std::optional<float> PositiveOrNone(std::optional<float> seconds) {
    return seconds && *seconds > 0 ? seconds : std::nullopt;
}
} // namespace

CustomerActionRuntimeModel::CustomerActionRuntimeModel(int priority, float timeout, bool destroyItems,
                                                       float cooldown, float extraTime, double tipAmount)
    : _priority(priority)
    , _timeout(timeout)
    , _destroyItems(destroyItems)
    , _cooldown(cooldown)
    , _extraTime(extraTime)
    , _tipAmount(tipAmount) {}

// The input, output and expired items are held as plain pointers, so the item models must outlive
// this action; the reward is shared, and the action keeps it alive.
ItemProductionActionRuntimeModel::ItemProductionActionRuntimeModel(
    int priority, std::vector<const ItemRuntimeModel*> input, bool isEmpty, const ItemRuntimeModel* output,
    float productionTime, float productionTimeout, std::shared_ptr<IReward> resultReward, bool destroyItems,
    bool isEngaging, std::optional<float> expirationTimer, const ItemRuntimeModel* expiredProdResult)
    : _priority(priority)
    , _input(std::move(input))
    , _isEmpty(isEmpty)
    , _output(output)
    , _productionTime(productionTime)
    , _productionTimeout(productionTimeout)
    , _resultReward(std::move(resultReward))
    , _destroyItems(destroyItems)
    , _isEngaging(isEngaging)
    , _expirationTimer(PositiveOrNone(expirationTimer))
    , _expiredProdResult(expiredProdResult) {}

// Applies the constructor's rule, so passing 0 removes the timer instead of storing one that is
// already over.
void ItemProductionActionRuntimeModel::ExpirationTimer(std::optional<float> seconds) {
    _expirationTimer = PositiveOrNone(seconds);
}

// Both timers are stored unchecked: unlike the expiration time above, a 0 here stays 0.
ScrapPlantsActionRuntimeModel::ScrapPlantsActionRuntimeModel(int priority, bool destroyItems, bool isEngaging,
                                                             float scrapPlantsTimer, float growPlantsTimer)
    : _priority(priority)
    , _destroyItems(destroyItems)
    , _isEngaging(isEngaging)
    , _scrapPlantsTimer(scrapPlantsTimer)
    , _growPlantsTimer(growPlantsTimer) {}

TrashcanActionRuntimeModel::TrashcanActionRuntimeModel(int priority, bool destroyItems, bool isEngaging)
    : _priority(priority)
    , _destroyItems(destroyItems)
    , _isEngaging(isEngaging) {}

TrayActionRuntimeModel::TrayActionRuntimeModel(int priority, bool destroyItems, bool isEngaging)
    : _priority(priority)
    , _destroyItems(destroyItems)
    , _isEngaging(isEngaging) {}

// The watering can is a plain pointer to an item model, which must stay alive as long as this
// action uses it.
WateringPlantsActionRuntimeModel::WateringPlantsActionRuntimeModel(int priority,
                                                                   const ItemRuntimeModel* wateringCan,
                                                                   bool destroyItems, bool isEngaging,
                                                                   float productionTime)
    : _priority(priority)
    , _wateringCan(wateringCan)
    , _destroyItems(destroyItems)
    , _isEngaging(isEngaging)
    , _productionTime(productionTime) {}

} // namespace game
