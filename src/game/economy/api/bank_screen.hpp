// The shop popup. Open it with the section to scroll to:
//
//     ui::ScreenManagerExtensions::ShowAsync<BankScreen>(screens, std::make_shared<BankScreen::Args>(
//         BankCategory::Hard));
//
// One per location container; its show lists the active bank items and completes when the popup has
// appeared (a failed item fails the show). The back key and the close button close it.
#pragma once

#include "game/economy/api/game_resource_ids.hpp"
#include "ui/screens/ui_mediator_screen.hpp"

#include <memory>

namespace game {

class BankMediator;

/// The section to scroll to.
struct BankScreenArgs final : ui::IScreenArgs {
    BankScreenArgs() = default;
    explicit BankScreenArgs(BankCategory category)
        : Category(std::move(category)) {}
    BankCategory Category;
};

class BankScreen final : public ui::UIMediatorScreen<BankMediator, BankScreenArgs> {
public:
    using UIMediatorScreen::UIMediatorScreen;
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::HandleAndroidBackButton; }

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override;
};

} // namespace game
