// What a bank view filter is evaluated on: the time, the item, the game's contexts and, when the
// caller has them, the configuration and the locations service. One context per caller, reused for
// every evaluation; it only refers to the services, it owns none of them.
#pragma once

#include "app/configdb/db_entity_id.hpp"

#include <cstdint>

namespace game {

class IEcsContexts;
class IGameData;
class ILocationsService;

class ViewFilterCtx {
public:
    explicit ViewFilterCtx(IEcsContexts& contexts)
        : _contexts(&contexts) {}

    IEcsContexts& Contexts() const { return *_contexts; }

    /// The time the rule is evaluated for, trusted-clock UTC ticks.
    std::int64_t UtcNowTicks = 0;
    /// The bank item (or booster) being evaluated.
    app::DbEntityId ModelId;
    /// Null when the caller has no configuration; rules that need it then answer false.
    IGameData* GameData = nullptr;
    /// Null when the caller sets none (the booster screens); location and mission rules then answer
    /// false.
    ILocationsService* LocationsService = nullptr;

private:
    IEcsContexts* _contexts;
};

/// A filter that gives its item a countdown; the bank takes the first such filter of an item's list.
class IViewFilterHasDuration {
public:
    virtual ~IViewFilterHasDuration() = default;
    /// The configured length, seconds.
    virtual float DurationSec() const = 0;
    /// Seconds left at `ctx.UtcNowTicks`, never below 0.
    virtual float GetRemainingSec(const ViewFilterCtx& ctx) const = 0;
};

} // namespace game
