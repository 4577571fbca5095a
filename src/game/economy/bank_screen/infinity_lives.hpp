// Whether a reward is unlimited lives. The lives feature owns that class; the bank knows it only by its
// registered name, so that it shows such a reward without an "x" and never as the single reward.
#pragma once

namespace game {

class IReward;

/// True when the reward's class is registered as "PlayerInfinityLivesReward".
bool IsInfinityLivesReward(const IReward& reward);

} // namespace game
