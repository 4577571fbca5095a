// The offer to go on with a mission for hard currency: the goal that decides the mission with its
// progress, what going on adds (customers, time), the player's hard currency and the buy button with
// the price. The window pays nothing: it answers through its arguments whether the player chose to pay.
// Buying without enough currency opens the bank on its hard-currency section and keeps the window open.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "game/mission_view/continuation/continuation_screen.hpp"
#include "runtime/event.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <functional>
#include <memory>
#include <string>

namespace app {
class IAssetProvider;
}
namespace engine {
class Button;
class Label;
class Localization;
class UiImage;
} // namespace engine
namespace runtime {
class TaskScope;
}
namespace ui {
class IScreenManager;
class UIProgressBar;
} // namespace ui

namespace game {

class CurrencyPanelWidget;
class GameContext;
class IBankItemsController;
class IFinanceProcessor;
class IGameData;
class IMissionData;
class IPrice;

/// One line of what going on adds: an icon and "+amount".
class PaidContinuationWidget final : public engine::Behaviour {
public:
    engine::Ref<engine::UiImage> _imgIcon;
    engine::Ref<engine::Label> _txtAmount;
    /// Writes "+" and the text.
    void SetAmount(const std::string& text);
};

struct MissionPaidContinuationArgs final : ui::IScreenArgs {
    MissionPaidContinuationArgs() = default;
    explicit MissionPaidContinuationArgs(std::shared_ptr<IPrice> price)
        : Price(std::move(price)) {}
    std::shared_ptr<IPrice> Price;
    /// Set by the window when the player chose to pay.
    bool IsPaidContinuation = false;
};

class MissionPaidContinuationView final : public ui::UIPopupView {
public:
    engine::Ref<ui::UIProgressBar> _progressbarFailMainQuest;
    engine::Ref<engine::UiImage> _imgGoalIcon;
    engine::Ref<engine::Label> _txtGoalProgress;
    engine::Ref<PaidContinuationWidget> _addingCustomers;
    engine::Ref<PaidContinuationWidget> _addingTime;
    engine::Ref<CurrencyPanelWidget> _currencyHard;
    engine::Ref<engine::Button> _btBuy;
    engine::Ref<engine::Label> _txtBuy;
    engine::Ref<engine::Button> _btLeave;

    std::function<void()> BuyClick;
    std::function<void()> LeaveClick;

protected:
    void Awake() override;

private:
    runtime::ConnectionSet _clicks;
};

class MissionPaidContinuationMediator final {
public:
    static constexpr const char* GetPayTerm = "Window/MissionPaidContinuation/Pay";

    struct Services {
        MissionPaidContinuationView& View;
        GameContext& Game;
        IFinanceProcessor& Finance;
        IGameData& GameData;
        IMissionData& MissionData;
        app::IAssetProvider& Assets;
        ui::IScreenManager& Screens;
        IBankItemsController* BankItems;   ///< none: the bank opens without refreshing its items
        const engine::Localization* Texts; ///< none: terms stand for their texts
    };
    explicit MissionPaidContinuationMediator(Services services);
    ~MissionPaidContinuationMediator();

    runtime::Task<> ShowAsync(std::shared_ptr<MissionPaidContinuationArgs> args,
                              std::function<void()> goBack);
    runtime::Task<> HideAsync();

private:
    void RefreshHardCurrency();
    void Buy();
    void ShowDecidingGoal();

    Services _s;
    engine::Ref<MissionPaidContinuationView> _view;
    std::shared_ptr<MissionPaidContinuationArgs> _args;
    std::shared_ptr<IPrice> _price;
    std::function<void()> _goBack;
    runtime::Connection _resources;
    std::unique_ptr<runtime::TaskScope> _showing;
};

class MissionPaidContinuationScreen final
    : public ContinuationScreen<MissionPaidContinuationMediator, MissionPaidContinuationArgs> {
public:
    using ContinuationScreen::ContinuationScreen;
};

} // namespace game
