// Buying a level of an upgrade happens in two steps: `BeginUpgrade` decides whether the level comes at
// once or after a delivery (and starts the delivery), and an `UpgradeReward` granted through the finance
// processor raises the bought level. A purchase: `GetNextLevel` names the level on offer; the caller
// pays its prices; `BeginUpgrade(upgrade, level._level)`; when that is true the caller grants
// `UpgradeReward(id, level)` at once, otherwise the end of the delivery grants it.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "game/economy/api/finance_contracts.hpp"

#include <string>

namespace ecs {
class Entity;
}

namespace game {

struct UpgradeLevelModel;

class IUpgradesController {
public:
    virtual ~IUpgradesController() = default;
    /// True when the level is to be granted now; false when a delivery started or the request was
    /// stale (not the next level, or none left), in which case nothing changed.
    virtual bool BeginUpgrade(ecs::Entity& upgrade, int targetLevel) = 0;
    /// The same for the upgrade entity with that id; logs "Entity with upgradeId={id} not found!" and
    /// gives false when there is none.
    virtual bool BeginUpgrade(const app::DbEntityId& upgradeId, int targetLevel) = 0;
    /// The level after the bought one (also while it is being delivered); null at the last level.
    virtual const UpgradeLevelModel* GetNextLevel(const ecs::Entity& upgrade) const = 0;
    /// Every upgrade of the location is at its last level or locked (true for none).
    virtual bool IsMaxLvl() const = 0;
};

/// Grants one level of an upgrade; shows no view of its own.
class UpgradeReward final : public IReward, public INoNoticeReward {
public:
    UpgradeReward() = default;
    UpgradeReward(app::DbEntityId upgradeId, int level)
        : UpgradeId(std::move(upgradeId))
        , Level(level) {}

    std::string ViewId() const override { return {}; }
    /// "{id} lvl {level}".
    std::string ToString() const override;

    app::DbEntityId UpgradeId;
    int Level = 0;
};

} // namespace game
