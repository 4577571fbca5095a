// The offer window (`OfferScreen`) and its last-chance question (`LastChanceScreen`). Open the window
// with the item's window model, the item, and whether its time has just run out:
//
//     ui::ScreenManagerExtensions::ShowAsync<OfferScreen, OfferScreen::Args>(
//         screens, std::make_shared<OfferScreen::Args>(window, item, false));
//
// Both are bound with each loaded location by the offers feature and share one mediator; the back key
// and the close button close them.
#pragma once

#include "ui/screens/ui_mediator_screen.hpp"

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

class OfferScreen final : public ui::UIMediatorScreen<OfferMediator, OfferScreenArgs> {
public:
    using UIMediatorScreen::UIMediatorScreen;
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::Default; }

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override;
};

class LastChanceScreen final : public ui::UIMediatorScreen<OfferMediator> {
public:
    using UIMediatorScreen::UIMediatorScreen;
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::Default; }

protected:
    runtime::Task<> ShowAsync() override;
    runtime::Task<> HideAsync() override;
};

} // namespace game
