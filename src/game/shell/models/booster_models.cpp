/*
 * Holds the behaviour of boosters, chest amounts and unlock conditions. A condition only judges
 * the `UnlockState` passed to it and stores no result, so it can be asked again whenever that
 * state changes; `AllUnlocked` joins a list of them into one answer.
 */
#include "game/shell/api/booster_models.hpp"

#include "engine/text/localization.hpp"
#include "foundation/random/global_random.hpp"
#include "runtime/log.hpp"
#include "runtime/text/format.hpp"
#include "runtime/text/number_text.hpp"

#include <algorithm>

namespace game {

// A booster with a positive timeout is not permanent, even when `permanent` is passed as true. A
// purchase amount that cannot be parsed is logged and leaves the member at its default;
// construction still succeeds.
BoosterModel::BoosterModel(std::string id, std::string iconName, std::string iconBigName, BoosterUsage usage,
                           BoosterEffect effect, bool permanent, std::string nameTerm, std::string descTerm,
                           std::string_view purchaseAmount, double effectValue, float effectTimeout)
    : _id(std::move(id))
    , _effectValue(effectValue)
    , _effectTimeout(effectTimeout)
    , _iconName(std::move(iconName))
    , _iconBigName(std::move(iconBigName))
    , _usage(usage)
    , _effect(effect)
    , _permanent(permanent && effectTimeout <= 0)
    , _nameTerm(std::move(nameTerm))
    , _descTerm(std::move(descTerm)) {
    if (auto amount = runtime::NumberText::ParseDouble(purchaseAmount))
        _purchaseAmount = *amount;
    else
        runtime::Log::Error("BoosterModel onLevelPurchaseAmount parse error " + std::string(purchaseAmount));
}

std::string BoosterModel::ToString() const {
    return runtime::Format("{0}{1}", _id.ToString(), _permanent ? " (permanent)" : "");
}

ChestConditional::~ChestConditional() = default;

// Picks a point between the two bounds: with 10 and 20, a draw of 0.25 gives 12.5. Equal bounds
// return early and take nothing from the random source, so its sequence does not move on.
double ChestConditional::GetAmount(foundation::GlobalRandom& random) const {
    if (_maxValue == _minValue)
        return _minValue;
    const float r = random.Range(0.f, 1.f);
    return _minValue + (_maxValue - _minValue) * r;
}

// The mission number counts from one and the index from zero: mission 5 unlocks once the index
// reaches 4.
bool MissionUnlockCondition::IsUnlocked(const UnlockState& state) const {
    return state.currentMissionIndex >= _missionNumber - 1;
}

std::string MissionUnlockCondition::ToStringShort(const engine::Localization& texts) const {
    return texts.Get("Window/BriefingBeforeMission/Title", _missionNumber);
}

std::string MissionUnlockCondition::ToStringDetailed(const engine::Localization& texts) const {
    return texts.Get("Window/UpgradeStore/UnlockText", _missionNumber);
}

std::string MissionUnlockCondition::ToString() const {
    return runtime::Format("Mission Number >= {0}", _missionNumber);
}

UpgradeUnlockCondition::UpgradeUnlockCondition(const std::string& upgradeId)
    : _upgradeId(upgradeId) {}

// An upgrade that is not found, is locked or has no level counts as not unlocked; a missing level
// is read as 0.
bool UpgradeUnlockCondition::IsUnlocked(const UnlockState& state) const {
    const auto upgrade = state.FindUpgrade(_upgradeId);
    return upgrade && !upgrade->locked && upgrade->level.value_or(0) > 0;
}

std::string UpgradeUnlockCondition::ToStringShort(const engine::Localization&) const {
    runtime::Log::Error("UpgradeUnlockCondition lacks short requirement description!");
    return ToString();
}

std::string UpgradeUnlockCondition::ToStringDetailed(const engine::Localization&) const {
    runtime::Log::Error("UpgradeUnlockCondition lacks detailed requirement description!");
    return ToString();
}

std::string UpgradeUnlockCondition::ToString() const {
    return runtime::Format("Upgrade unlocked {0}", _upgradeId.ToString());
}

// An empty list counts as unlocked, and a null entry is passed over as if it were met.
bool AllUnlocked(const std::vector<std::shared_ptr<IUnlockCondition>>& conditions, const UnlockState& state) {
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const auto& condition) { return !condition || condition->IsUnlocked(state); });
}

} // namespace game
