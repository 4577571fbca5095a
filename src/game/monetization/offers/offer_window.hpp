// The offer window: one bank item sold on its own, with its contents, title, a two-colour background,
// the time left of a limited-time offer and the player's gems; and the last-chance question asked when
// a popup offer's time has just run out. One mediator serves both screens, one showing at a time.
#pragma once

#include "engine/math/color.hpp"
#include "engine/scene/component.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {
class IAssetProvider;
}
namespace engine {
class ISteadyClock;
class Label;
class Localization;
class RectTransform;
class SceneLoader;
class SceneObject;
struct Sprite;
} // namespace engine
namespace toolkit {
class UIGradient;
}
namespace ui {
class IScreenManager;
class UIButton;
} // namespace ui

namespace game {

class BankPackChildItemWidget;
class CurrencyPanelWidget;
class GameContext;
class IBankItemsController;
class IGameData;
class IPurchaseTracker;
class LabelPresetWidget;
class WindowOfferModel;
struct BankItemModel;

/// The panel of a pack: up to six rewards in two rows, the buy button, the crossed-out price and the
/// discount.
class BankItemPanelWidget final : public engine::Behaviour {
public:
    std::vector<engine::Ref<BankPackChildItemWidget>> _items;
    std::vector<engine::Ref<engine::SceneObject>>
        _rows;                      ///< the first shows from one reward, the second from three
    std::vector<float> _itemsScale; ///< one scale per reward count
    engine::Ref<ui::UIButton> _btBuy;
    engine::Ref<engine::Label> _fakePrice;
    engine::Ref<engine::Label> _discountTxt;
    engine::Ref<engine::SceneObject> _discountGo;
    std::vector<engine::Ref<LabelPresetWidget>> _labels;

    /// Each may replace itself while it runs.
    std::function<void()> BuyClick;
    std::function<void(int)> InfoClick;

    void SetIsEnough(bool enough);
    void SetCanBuy(bool canBuy);
    void SetButtonText(const std::string& text);
    void SetItemCount(int count);
    /// An index outside the children is ignored.
    void SetIcon(int index, std::shared_ptr<const engine::Sprite> sprite);
    void SetAmount(int index, const std::string& text);
    void SetLabel(LabelPresetType preset);
    void SetFakePrice(const std::string& text);
    void SetDiscount(std::optional<double> percent);

protected:
    void Awake() override;

private:
    std::vector<runtime::Connection> _clicks;
};

class OfferView final : public ui::UIPopupView {
public:
    engine::Ref<CurrencyPanelWidget> _currencyHard;
    engine::Ref<engine::Label> _txtTimer;
    engine::Ref<engine::SceneObject> _timer;
    engine::Ref<engine::SceneObject> _timesUpGo;
    engine::Ref<toolkit::UIGradient> _grBackGround;
    engine::Ref<engine::RectTransform> _pContentRoot;

    void SetTimer(const std::string& text);
    void ShowTimer(bool visible);
    void SetLastChance(bool timesUp);
    /// Both top corners take `top`, both bottom corners `bottom`.
    void SetBgColor(engine::Color top, engine::Color bottom);
};

/// A question with a confirm and a deny button.
class ConfirmationView : public ui::UIPopupView {
public:
    engine::Ref<ui::UIButton> _confirm;
    engine::Ref<ui::UIButton> _deny;
    std::function<void()> OnConfirm;
    std::function<void()> OnDeny;

protected:
    void Awake() override;

private:
    std::vector<runtime::Connection> _clicks;
};

class OfferLastChanceView final : public ConfirmationView {};

class OfferMediator final : public runtime::di::ITickable,
                            public std::enable_shared_from_this<OfferMediator> {
public:
    struct Services {
        OfferView& View;
        OfferLastChanceView* LastChanceView;
        GameContext& Game;
        app::IAssetProvider& Assets;
        IFinanceProcessor& Finance;
        ui::IScreenManager& Screens;
        IGameData& Data;
        IPurchaseTracker& Tracker;
        IBankItemsController& Bank;
        engine::SceneLoader& Scenes;
        const engine::Localization* Texts;
        const engine::ISteadyClock& RealTime;
    };
    explicit OfferMediator(Services services);

    /// Builds the panel and shows the window. A build that fails (no panel in the template, a bad
    /// colour, a price without a label) undoes what it set up and fails the show.
    runtime::Task<> ShowAsync(std::shared_ptr<const WindowOfferModel> window, const BankItemModel* item,
                              bool isLastChance, std::function<void()> onClose);
    runtime::Task<> HideAsync();
    runtime::Task<> ShowLastChanceAsync(std::function<void()> goBack);
    runtime::Task<> HideLastChanceAsync();
    /// While the window is visible, refreshes its timer four times a second of real time.
    void Tick() override;

    const BankItemModel* Item() const { return _bankItemModel; }
    BankItemPanelWidget* Panel() const;

private:
    runtime::Task<> BuildPanelAsync(std::shared_ptr<const WindowOfferModel> window, std::uint64_t showing);
    static runtime::Task<> BuyAsync(std::weak_ptr<OfferMediator> self, std::uint64_t showing);
    static runtime::Task<> LoadIconAsync(std::weak_ptr<OfferMediator> self,
                                         engine::Ref<BankItemPanelWidget> panel, int index, std::string name);
    void RefreshDynamic();
    void RefreshHard();
    void Teardown();
    /// Calls `_onClose` only while showing `showing` is still the open one.
    void CloseShowing(std::uint64_t showing);

    Services _s;
    engine::Ref<engine::SceneObject> _panelObject;
    engine::Ref<BankItemPanelWidget> _panelWidget;
    const BankItemModel* _bankItemModel = nullptr;
    std::int64_t _lastUpdateTime = 0;
    bool _isLastChance = false;
    std::function<void()> _onClose;
    runtime::Connection _resources;
    EnoughSubscription _enough;
    std::uint64_t _showing = 0;
    runtime::TaskScope _tasks; ///< last: purchases and icon loads end with the mediator
};

} // namespace game
