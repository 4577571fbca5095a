// The reward popup screen, and the way the location's notice queue shows it: `ShowRewardPopupAsync`
// shows the popup through the screen manager and completes once it has left the screen stack.
#pragma once

#include "game/economy/api/reward_notice.hpp"
#include "ui/screens/screen_types.hpp"
#include "ui/screens/ui_mediator_screen.hpp"

#include <memory>
#include <optional>
#include <string>

namespace game {

class GetRewardsMediator;
class IReward;

class GetRewardsScreenArgs final : public ui::IScreenArgs {
public:
    GetRewardsScreenArgs() = default;
    GetRewardsScreenArgs(std::string titleText, std::shared_ptr<IReward> reward)
        : TitleText(std::move(titleText))
        , Reward(std::move(reward)) {}

    /// The already localized line under the title; empty for the default one.
    std::string TitleText;
    std::shared_ptr<IReward> Reward;
};

class GetRewardsScreen final : public ui::UIMediatorScreen<GetRewardsMediator, GetRewardsScreenArgs>,
                               public IRewardPopupPresenter {
public:
    using UIMediatorScreen::UIMediatorScreen;

    /// The back key is handled (it closes the popup like its close buttons).
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::Default; }

    runtime::Task<> ShowRewardPopupAsync(std::optional<std::string> titleText,
                                         std::shared_ptr<IReward> reward) override;

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override;
};

} // namespace game
