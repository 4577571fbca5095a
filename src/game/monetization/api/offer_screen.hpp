// The offer window (`OfferScreen`) and its last-chance question (`LastChanceScreen`). Open the window
// with the item's window model, the item, and whether its time has just run out:
//
//     ui::ScreenManagerExtensions::ShowAsync<OfferScreen, OfferScreen::Args>(
//         screens, std::make_shared<OfferScreen::Args>(window, item, false));
//
// Both are bound with each loaded location by the offers feature and share one mediator; the back key
// and the close button close them.
#pragma once

#include "runtime/di/inject.hpp"
#include "runtime/di/lifecycle.hpp"
#include "ui/screens/ui_screen.hpp"

#include <memory>

namespace game {

class OfferMediator;
class WindowOfferModel;
struct BankItemModel;

struct OfferScreenArgs final : ui::IScreenArgs {
    OfferScreenArgs() = default;
    OfferScreenArgs(std::shared_ptr<const WindowOfferModel> offerModel, const BankItemModel* bankModel,
                    bool isLastChance)
        : OfferModel(std::move(offerModel))
        , BankModel(bankModel)
        , IsLastChance(isLastChance) {}
    std::shared_ptr<const WindowOfferModel> OfferModel;
    const BankItemModel* BankModel = nullptr; ///< a configuration row
    bool IsLastChance = false;
};

class OfferScreen final : public ui::UIScreen<OfferScreenArgs>, public runtime::di::IInitializable {
public:
    using Args = OfferScreenArgs;
    using Inject = runtime::di::Inject<std::shared_ptr<OfferMediator>, ui::IScreenManager&>;
    OfferScreen(std::shared_ptr<OfferMediator> mediator, ui::IScreenManager& screens);

    ui::ScreenStyle Style() const override { return ui::ScreenStyle::Default; }
    /// Joins the screen manager's registry (the container's dispose takes it out again).
    void Initialize() override;

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override;
    runtime::Task<> HideAsync() override;

private:
    std::shared_ptr<OfferMediator> _mediator;
};

class LastChanceScreen final : public ui::UIScreen<>, public runtime::di::IInitializable {
public:
    using Inject = runtime::di::Inject<std::shared_ptr<OfferMediator>, ui::IScreenManager&>;
    LastChanceScreen(std::shared_ptr<OfferMediator> mediator, ui::IScreenManager& screens);

    ui::ScreenStyle Style() const override { return ui::ScreenStyle::Default; }
    void Initialize() override;

protected:
    runtime::Task<> ShowAsync() override;
    runtime::Task<> HideAsync() override;

private:
    std::shared_ptr<OfferMediator> _mediator;
};

} // namespace game
