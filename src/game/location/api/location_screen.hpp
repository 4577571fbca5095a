// The location's screens as other features open them or test for them on the screen stack:
//
//     ScreenManagerExtensions::ShowAsync<ILocationScreen>(screens);          // the hub
//     ScreenManagerExtensions::ShowAsync<UpgradeScreen>(screens,
//         std::make_shared<UpgradeScreen::Args>(UpgradeShopFilter::DeliveryOnly));
//     ScreenManagerExtensions::ShowAndWaitAsync<DeliveredOrderScreen>(screens,
//         std::make_shared<DeliveredOrderScreen::Args>(model, level));
//
// The hub shows its main part, the currency panel and the gift panel together; the back key never
// closes it. The shop and the delivery popup close on the back key. All three are bound by the
// location's container.
#pragma once

#include "ui/screens/ui_mediator_screen.hpp"

#include <cstdint>
#include <memory>

namespace game {

/// The hub as other features show it and test for it on the stack.
class ILocationScreen : public virtual ui::IUIScreenBase {};
/// The upgrade shop as the location's systems open it; takes `UpgradeScreenArgs`.
class IUpgradeScreen : public virtual ui::IUIScreenBase {};
/// The popup of a finished delivery as the delivery system opens it; takes `DeliveredOrderScreenArgs`.
class IDeliveredOrderScreen : public virtual ui::IUIScreenBase {};

class LocationMainMediator;
class CurrencyPanelMediator;
class GiftPanelMediator;
class UpgradeShopMediator;
class DeliveredOrderMediator;
struct UpgradeModel;

class LocationScreen final : public ui::UIScreen<>,
                             public ILocationScreen,
                             public runtime::di::IInitializable {
public:
    LocationScreen(std::shared_ptr<LocationMainMediator> main,
                   std::shared_ptr<CurrencyPanelMediator> currency, std::shared_ptr<GiftPanelMediator> gifts,
                   ui::IScreenManager& screens);
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::None; }
    void Initialize() override;

protected:
    runtime::Task<> ShowAsync() override;
    runtime::Task<> HideAsync() override;

private:
    std::shared_ptr<LocationMainMediator> _main;
    std::shared_ptr<CurrencyPanelMediator> _currency;
    std::shared_ptr<GiftPanelMediator> _gifts;
};

enum class UpgradeShopFilter : std::int32_t { None = 0, DeliveryOnly = 1 };

struct UpgradeScreenArgs final : ui::IScreenArgs {
    UpgradeScreenArgs() = default;
    explicit UpgradeScreenArgs(UpgradeShopFilter filter)
        : Filter(filter) {}
    UpgradeShopFilter Filter = UpgradeShopFilter::None;
};

/// The upgrade shop popup over the hub.
class UpgradeScreen final : public ui::UIMediatorScreen<UpgradeShopMediator, UpgradeScreenArgs>,
                            public IUpgradeScreen {
public:
    using UIMediatorScreen::UIMediatorScreen;
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::HandleAndroidBackButton; }

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override;
};

struct DeliveredOrderScreenArgs final : ui::IScreenArgs {
    DeliveredOrderScreenArgs() = default;
    DeliveredOrderScreenArgs(const UpgradeModel* model, int levelNumber)
        : Model(model)
        , LevelNumber(levelNumber) {}
    const UpgradeModel* Model = nullptr;
    int LevelNumber = 0; ///< the delivered level, from 1
};

/// The popup that presents a delivered upgrade level; input passes and the close button works only
/// once its reveal has ended.
class DeliveredOrderScreen final
    : public ui::UIMediatorScreen<DeliveredOrderMediator, DeliveredOrderScreenArgs>,
      public IDeliveredOrderScreen {
public:
    using UIMediatorScreen::UIMediatorScreen;
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::HandleAndroidBackButton; }

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override;
};

} // namespace game
