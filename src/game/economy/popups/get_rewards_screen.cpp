/*
 * Connects the reward popup's screen to its mediator: one method unpacks the arguments of a
 * showing, the other opens the screen for a caller.
 */
#include "game/economy/popups/get_rewards_screen.hpp"

#include "game/economy/popups/get_rewards_mediator.hpp"
#include "runtime/errors.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace game {

// Without arguments the title is empty and the reward null, which the mediator shows as its
// default text and one blank row.
runtime::Task<> GetRewardsScreen::ShowAsync(std::shared_ptr<Args> args) {
    std::string title = args ? args->TitleText : std::string();
    std::shared_ptr<IReward> reward = args ? args->Reward : nullptr;
    return Mediator().ShowAsync(std::move(title), std::move(reward), GoBackAction());
}

runtime::Task<> GetRewardsScreen::ShowRewardPopupAsync(std::optional<std::string> titleText,
                                                       std::shared_ptr<IReward> reward) {
    // No title becomes an empty one, the mediator's sign to use the default description.
    return ui::ScreenManagerExtensions::ShowAndWaitAsync<GetRewardsScreen>(
        Manager(), std::make_shared<Args>(titleText.value_or(std::string()), std::move(reward)));
}

} // namespace game
