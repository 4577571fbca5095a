// The boosters' place in the location's container.
#pragma once

namespace runtime::di {
class Container;
}

namespace game {

/// Binds the booster controller (as `IMissionBoosterController`, one for the location) and the five
/// booster systems. They belong to "Mission.Logic", appended after `LogicRefCleanupSystem` in this
/// order: `BoosterUseBeforeMissionSystem`, `BoosterEffectApplySystem`, `BoosterAutoDeleteSystem`,
/// `AutoWateringBoosterSystem`, `InstantTimersBoosterSystem`.
void InstallBoosterBindings(runtime::di::Container& container);

} // namespace game
