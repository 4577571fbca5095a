/*
 * Both queries take a fresh snapshot of a group and turn it into a plain list, so the results
 * carry no entity or id. Delivery times come ready from `UpgradeExtensions`, while income times
 * are worked out here from the location's row, its unlock state and its last collection.
 */
#include "game/location/service/location_timers.hpp"

#include "app/configdb/db_entity_id.hpp"
#include "ecs/group.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/upgrade_extensions.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/location_models.hpp"

namespace game {

LocationTimers::LocationTimers(GameContext& game, ILocationsService& locations)
    : _game(game)
    , _locations(locations) {}

std::vector<double> LocationTimers::RemainDeliveryTimesSec(runtime::DateTime utcNow) {
    std::vector<double> remaining;
    for (ecs::Entity* upgrade : _game.AllOf<CDelivery, CGlobalTimer>().ToArray())
        remaining.push_back(UpgradeExtensions::GetRemainDeliveryTimeSec(upgrade, utcNow));
    return remaining;
}

std::vector<runtime::TimeSpan> LocationTimers::TimesToPassiveIncome(runtime::DateTime utcNow) {
    std::vector<runtime::TimeSpan> times;
    for (ecs::Entity* entity : _game.AllOf<CLocation>().ToArray()) {
        const LocationModel* row = entity->Get<CLocation>()->Value;
        if (!row || !row->PassiveIncome || !_locations.IsUnlocked(row->_id))
            continue;
        const auto* last = entity->Get<CLastPassiveIncomeTime>();
        // With a period of 60 s and a collection 45 s ago the entry is 15 s. A negative span means
        // the income is already due, as for a location never collected from.
        const runtime::DateTime due =
            (last ? last->Value : runtime::DateTime::MinValue()).AddSeconds(row->PassiveIncomePeriodSec);
        times.push_back(due - utcNow);
    }
    return times;
}

} // namespace game
