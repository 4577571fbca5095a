// The running timers of the location meta-game, as the come-back notifications read them: the upgrade
// deliveries under way and the next passive income of every open location. Reads the game context on
// each call; nothing is cached.
#pragma once

#include "game/location/api/location_timers.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class ILocationsService;

class LocationTimers final : public ILocationTimers {
public:
    using Inject = runtime::di::Inject<GameContext&, ILocationsService&>;
    LocationTimers(GameContext& game, ILocationsService& locations);

    /// One entry per upgrade with both a delivery and its timer, in the group's order.
    std::vector<double> RemainDeliveryTimesSec(runtime::DateTime utcNow) override;
    /// One entry per location that is open and has a passive income: the last collection (the smallest
    /// instant when never collected) plus the income period, minus `utcNow`.
    std::vector<runtime::TimeSpan> TimesToPassiveIncome(runtime::DateTime utcNow) override;

private:
    GameContext& _game;
    ILocationsService& _locations;
};

} // namespace game
