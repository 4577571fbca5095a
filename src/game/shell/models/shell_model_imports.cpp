// How spreadsheet rows build the lives' price and rewards, the boosters and the unlock conditions.
#include "app/tableimport/data_import.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/lives_models.hpp"

namespace game {

using app::ImportClass;
using app::ImportParam;

// The type in Constructor and the name in its parameter list pair up by position, so a change to
// the price's constructor has to be made in both. Base names the interface this row type stands
// for, here IPrice.
ImportClass<PlayerLivesPrice> PlayerLivesPrice::DescribeImport() {
    ImportClass<PlayerLivesPrice> c("PlayerLivesPrice");
    c.Constructor<int>({ImportParam("amount")}, true).Base<IPrice>();
    return c;
}

ImportClass<PlayerLivesReward> PlayerLivesReward::DescribeImport() {
    ImportClass<PlayerLivesReward> c("PlayerLivesReward");
    // Only viewId has a default here, so amount is the one parameter declared without a fallback.
    c.Constructor<int, std::string>({ImportParam("amount"), ImportParam("viewId").Default(std::string())},
                                    true)
        .Base<IReward>();
    return c;
}

ImportClass<PlayerInfinityLivesReward> PlayerInfinityLivesReward::DescribeImport() {
    ImportClass<PlayerInfinityLivesReward> c("PlayerInfinityLivesReward");
    // The reward is measured as a float in seconds, not as an int count like PlayerLivesReward.
    c.Constructor<float, std::string>(
         {ImportParam("timeoutSec"), ImportParam("viewId").Default(std::string())}, true)
        .Base<IReward>();
    return c;
}

// Eleven types face eleven parameters by position. Six of them are strings, so two swapped names
// among those would still compile and fill the wrong members. Only permanent, effectValue and
// effectTimeout carry defaults, and no Base is declared.
ImportClass<BoosterModel> BoosterModel::DescribeImport() {
    ImportClass<BoosterModel> c("BoosterModel");
    // The purchase amount is read as text: the constructor parses it and logs a text it cannot read.
    c.Constructor<std::string, std::string, std::string, BoosterUsage, BoosterEffect, bool, std::string,
                  std::string, std::string, double, float>(
        {ImportParam("id"), ImportParam("iconName"), ImportParam("iconBigName"), ImportParam("usage"),
         ImportParam("effect"), ImportParam("permanent").Default(false), ImportParam("nameTerm"),
         ImportParam("descTerm"), ImportParam("purchaseAmount"), ImportParam("effectValue").Default(0.0),
         ImportParam("effectTimeout").Default(0.0f)},
        true);
    return c;
}

ImportClass<MissionUnlockCondition> MissionUnlockCondition::DescribeImport() {
    ImportClass<MissionUnlockCondition> c("MissionUnlockCondition");
    // Both unlock conditions share the IUnlockCondition base but differ in key: a whole mission
    // number here, a text upgrade id below.
    c.Constructor<int>({ImportParam("missionNumber")}, true).Base<IUnlockCondition>();
    return c;
}

ImportClass<UpgradeUnlockCondition> UpgradeUnlockCondition::DescribeImport() {
    ImportClass<UpgradeUnlockCondition> c("UpgradeUnlockCondition");
    c.Constructor<std::string>({ImportParam("upgradeId")}, true).Base<IUnlockCondition>();
    return c;
}

} // namespace game
