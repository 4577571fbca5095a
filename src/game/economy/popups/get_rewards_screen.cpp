#include "game/economy/popups/get_rewards_screen.hpp"

#include "game/economy/popups/get_rewards_mediator.hpp"
#include "runtime/errors.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace game {

GetRewardsScreen::GetRewardsScreen(std::shared_ptr<GetRewardsMediator> mediator, ui::IScreenManager& screens)
    : _mediator(std::move(mediator))
    , _screens(screens) {
    if (!_mediator)
        throw runtime::ArgumentNullException("mediator");
    SetScreenManager(screens);
}

runtime::Task<> GetRewardsScreen::ShowAsync(std::shared_ptr<Args> args) {
    std::string title = args ? args->TitleText : std::string();
    std::shared_ptr<IReward> reward = args ? args->Reward : nullptr;
    return _mediator->ShowAsync(std::move(title), std::move(reward), [weak = weak_from_this()] {
        if (auto self = weak.lock())
            std::static_pointer_cast<ui::UIScreenCore>(self)->GoBack();
    });
}

runtime::Task<> GetRewardsScreen::HideAsync() {
    return _mediator->HideAsync();
}

runtime::Task<> GetRewardsScreen::ShowRewardPopupAsync(std::optional<std::string> titleText,
                                                       std::shared_ptr<IReward> reward) {
    return ui::ScreenManagerExtensions::ShowAndWaitAsync<GetRewardsScreen>(
        _screens, std::make_shared<Args>(titleText.value_or(std::string()), std::move(reward)));
}

} // namespace game
