// Opens the explanation of one reward (what a booster or unlimited lives do). The reward popup's
// information buttons call it when the location binds one; rewards without an explanation show
// nothing.
#pragma once

#include <memory>

namespace game {

class IReward;

class IRewardInfoPresenter {
public:
    virtual ~IRewardInfoPresenter() = default;
    /// Starts showing the explanation without waiting; nothing for rewards it cannot explain.
    virtual void ShowForReward(std::shared_ptr<IReward> reward) = 0;
};

} // namespace game
