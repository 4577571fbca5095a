// Named targets of the tutorial's pointers: screens and scene objects that can hand the tutorial the
// object to point at.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "engine/scene/object.hpp"
#include "runtime/tasks/task.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

namespace game {

enum class TutorialViewName : std::int32_t {
    PlayMissionButton = 0,
    UpgradeShop = 1,
    UpgradeBalloons = 2,
    UpgradeShopClose = 3,
    UpgradeShopUpgradeButton = 4,
    ShowText = 5,
    Money = 6,
    Balloon = 7,
    LocationMap = 8,
    VisitLocation1 = 9,
    VisitLocation2 = 10,
    CollectLocation1 = 11,
    CollectLocation2 = 12,
    CloseLocationChange = 13,
    StartMissionBriefing = 14,
    BoosterBriefingAutoWatering = 15,
    BoosterBriefingIncome = 16,
    BoosterBriefingTimers = 17,
    BoosterMissionOrders = 18,
    BoosterMissionPatience = 19,
    BoosterMissionSpeed = 20,
    BoosterPanel = 21,
    VisitLocation3 = 22,
    CollectLocation3 = 23,
};

/// The name of the value as the tutorial document writes it; the number for a value outside the list.
std::string ToString(TutorialViewName name);

/// A provider of named targets.
class ITutorialView {
public:
    virtual ~ITutorialView() = default;
    virtual bool HasTutorialView(TutorialViewName viewName) const = 0;
    /// The target object, or an empty handle. `id`, when given, selects one of several like targets.
    virtual runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialViewAsync(TutorialViewName viewName, std::optional<app::DbEntityId> id) = 0;
};

} // namespace game
