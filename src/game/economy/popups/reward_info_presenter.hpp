// Opens the explanation of one reward (what a booster or unlimited lives do). The reward popup's
// information buttons call it when the location binds one; rewards without an explanation show
// nothing.
#pragma once

#include <memory>

namespace engine {
class Localization;
}
namespace ui {
class IScreenManager;
}

namespace game {

class IReward;
class IGameData;

class IRewardInfoPresenter {
public:
    virtual ~IRewardInfoPresenter() = default;
    /// Starts showing the explanation without waiting; nothing for rewards it cannot explain.
    virtual void ShowForReward(std::shared_ptr<IReward> reward) = 0;
};

/// Opens `ItemInfoScreen::ShowForReward` for the reward.
class ItemInfoRewardPresenter final : public IRewardInfoPresenter {
public:
    ItemInfoRewardPresenter(ui::IScreenManager& screens, const IGameData& gameData,
                            const engine::Localization* texts)
        : _screens(screens)
        , _gameData(gameData)
        , _texts(texts) {}
    void ShowForReward(std::shared_ptr<IReward> reward) override;

private:
    ui::IScreenManager& _screens;
    const IGameData& _gameData;
    const engine::Localization* _texts;
};

} // namespace game
