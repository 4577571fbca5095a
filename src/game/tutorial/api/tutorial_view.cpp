/*
 * Maps a pointer target's enum value to its text through a table, for messages such as the
 * tutorial controller's error logs.
 */
#include "game/tutorial/api/tutorial_view.hpp"

#include <iterator>
#include <string>

namespace game {

std::string ToString(TutorialViewName name) {
    // Entry i must name the enumerator with value i; CollectLocation3, value 23, is the last of 24
    // entries.
    static constexpr const char* names[] = {
        "PlayMissionButton",
        "UpgradeShop",
        "UpgradeBalloons",
        "UpgradeShopClose",
        "UpgradeShopUpgradeButton",
        "ShowText",
        "Money",
        "Balloon",
        "LocationMap",
        "VisitLocation1",
        "VisitLocation2",
        "CollectLocation1",
        "CollectLocation2",
        "CloseLocationChange",
        "StartMissionBriefing",
        "BoosterBriefingAutoWatering",
        "BoosterBriefingIncome",
        "BoosterBriefingTimers",
        "BoosterMissionOrders",
        "BoosterMissionPatience",
        "BoosterMissionSpeed",
        "BoosterPanel",
        "VisitLocation3",
        "CollectLocation3",
    };
    // A negative value wraps to a huge index, so one bound check covers both ends: -1 returns
    // "-1".
    const auto index = static_cast<std::size_t>(name);
    return index < std::size(names) ? names[index] : std::to_string(static_cast<int>(name));
}

} // namespace game
