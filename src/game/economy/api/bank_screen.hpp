// The shop popup. Open it with the section to scroll to:
//
//     ui::ScreenManagerExtensions::ShowAsync<BankScreen>(screens, std::make_shared<BankScreen::Args>(
//         BankCategory::Hard));
//
// One per location container; its show lists the active bank items and completes when the popup has
// appeared (a failed item fails the show). The back key and the close button close it.
#pragma once

#include "game/economy/api/game_resource_ids.hpp"
#include "runtime/di/inject.hpp"
#include "ui/screens/ui_screen.hpp"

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

class BankScreen final : public ui::UIScreen<BankScreenArgs>, public runtime::di::IInitializable {
public:
    using Args = BankScreenArgs;
    using Inject = runtime::di::Inject<std::shared_ptr<BankMediator>, ui::IScreenManager&>;
    BankScreen(std::shared_ptr<BankMediator> mediator, ui::IScreenManager& screens);

    ui::ScreenStyle Style() const override { return ui::ScreenStyle::HandleAndroidBackButton; }
    /// Joins the screen manager's registry (the container's dispose takes it out again).
    void Initialize() override;

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override;
    runtime::Task<> HideAsync() override;

private:
    std::shared_ptr<BankMediator> _mediator;
};

} // namespace game
