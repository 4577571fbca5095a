// The offer window: one bank item sold on its own, with its contents, title, a two-colour background,
// the time left of a limited-time offer and the player's gems; and the last-chance question asked when
// a popup offer's time has just run out. One mediator serves both screens, one showing at a time.
//
// The window is filled by a panel spawned from the template the offer names: a pack of rewards
// (`BankItemPanelWidget`) or a reward paid by watching a video (`VideoBonusPanelWidget`).
#pragma once

#include "engine/math/color.hpp"
#include "engine/scene/component.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/bank_screen/bank_item_templates.hpp"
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
class Transform;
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

/// What the offer window asks of the panel that fills it. A panel is spawned from the model copy of its
/// template through the shared pool, filled on every spawn, and given back with `Recycle`.
class IOfferPanelWidget {
public:
    virtual ~IOfferPanelWidget() = default;
    virtual const std::function<void()>& BuyClick() const = 0;
    /// Run by the buy button; the action may replace itself while it runs.
    virtual void SetBuyClick(std::function<void()> action) = 0;
    /// A new instance under `parent`; null when none could be made.
    virtual IOfferPanelWidget* Spawn(engine::Transform& parent) = 0;
    /// Gives the instance back and forgets its buy action.
    virtual void Recycle() = 0;
    virtual engine::RectTransform& GetUIRect() = 0;
    /// Whether the price can be paid now: the buy button is interactable only then.
    virtual void SetIsEnough(bool enough) = 0;
    /// The price text on the buy button.
    virtual void SetButtonText(const std::string& text) = 0;
    /// Shows or hides the buy button.
    virtual void SetCanBuy(bool canBuy) = 0;
    /// The panel as the scene component it is.
    virtual engine::Component& AsComponent() = 0;
};

/// The panel of a pack: up to six rewards in two rows, the buy button, the crossed-out price and the
/// discount.
class BankItemPanelWidget final : public engine::Behaviour, public IOfferPanelWidget {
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
    std::function<void(int)> InfoClick;

    const std::function<void()>& BuyClick() const override { return _buyClick; }
    void SetBuyClick(std::function<void()> action) override { _buyClick = std::move(action); }
    IOfferPanelWidget* Spawn(engine::Transform& parent) override;
    void Recycle() override;
    engine::RectTransform& GetUIRect() override;
    void SetIsEnough(bool enough) override;
    void SetCanBuy(bool canBuy) override;
    void SetButtonText(const std::string& text) override;
    engine::Component& AsComponent() override { return *this; }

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
    std::function<void()> _buyClick;
    std::vector<runtime::Connection> _clicks;
};

/// The panel of a reward paid by watching a video: the reward's amount and the watch button.
class VideoBonusPanelWidget final : public engine::Behaviour, public IOfferPanelWidget {
public:
    engine::Ref<engine::Label> _txtAmount;
    engine::Ref<ui::UIButton> _btBuyVideo;

    const std::function<void()>& BuyClick() const override { return _buyClick; }
    void SetBuyClick(std::function<void()> action) override { _buyClick = std::move(action); }
    IOfferPanelWidget* Spawn(engine::Transform& parent) override;
    void Recycle() override;
    engine::RectTransform& GetUIRect() override;
    void SetIsEnough(bool enough) override;
    void SetCanBuy(bool canBuy) override;
    /// The price label comes translated (the video sign and "watch"), so it is shown as it stands.
    void SetButtonText(const std::string& text) override;
    engine::Component& AsComponent() override { return *this; }

    void SetAmount(const std::string& text);

protected:
    void Awake() override;

private:
    std::function<void()> _buyClick;
    runtime::Connection _click;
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
    /// The panel of the open window; null when none.
    IOfferPanelWidget* Panel() const;

private:
    runtime::Task<> BuildPanelAsync(std::shared_ptr<const WindowOfferModel> window, std::uint64_t showing);
    void FillPack(BankItemPanelWidget& panel, const std::string& priceLabel);
    void FillVideo(VideoBonusPanelWidget& panel);
    static runtime::Task<> BuyAsync(std::weak_ptr<OfferMediator> self, std::uint64_t showing);
    static runtime::Task<> LoadIconAsync(std::weak_ptr<OfferMediator> self,
                                         engine::Ref<BankItemPanelWidget> panel, int index, std::string name);
    void RefreshDynamic();
    void RefreshHard();
    /// Stops following the price and the gems and forgets the panel, which it returns.
    engine::Ref<engine::Component> Teardown();
    static void Recycle(const engine::Ref<engine::Component>& panel);
    /// Calls `_onClose` only while showing `showing` is still the open one.
    void CloseShowing(std::uint64_t showing);

    Services _s;
    TemplateModels _templates;
    engine::Ref<engine::Component> _panelWidget;
    const BankItemModel* _bankItemModel = nullptr;
    std::int64_t _lastUpdateTime = 0;
    bool _isLastChance = false;
    std::function<void()> _onClose;
    runtime::Connection _resources;
    EnoughSubscription _enough;
    std::uint64_t _showing = 0;
    /// The window's detached work (buying, icons); ends with the mediator.
    runtime::TaskScope _tasks;
};

} // namespace game
