// The small popup that explains one reward: its icon, name and description. Only boosters (given as
// resource rewards) and unlimited lives have an explanation; `ShowForReward` shows nothing for any
// other reward. One per location container.
#pragma once

#include "ui/screens/ui_mediator_screen.hpp"

#include <memory>
#include <string>

namespace engine {
class Localization;
}

namespace game {

class IGameData;
class IReward;
class ItemInfoMediator;

struct ItemInfoScreenArgs final : ui::IScreenArgs {
    std::string IconName;  ///< the icon sprite's name
    std::string TitleText; ///< already localized
    std::string DescText;  ///< already localized
};

class ItemInfoScreen final : public ui::UIMediatorScreen<ItemInfoMediator, ItemInfoScreenArgs> {
public:
    using UIMediatorScreen::UIMediatorScreen;
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::Default; }

    /// Shows the explanation of `reward` without waiting for it; nothing for a null reward, a resource
    /// that is no booster, or a kind without an explanation. `texts` may be null (terms as they are).
    static void ShowForReward(ui::IScreenManager& screenManager, const IGameData& gameData,
                              const std::shared_ptr<IReward>& reward, const engine::Localization* texts);

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override;
};

} // namespace game
