// The window shown when no heart is left: one heart for a rewarded video, or the bank where the packs
// with hearts are sold. A completed video adds the heart (above the maximum too) and closes the window;
// a failed one leaves it open. A heart that comes back by itself while it is open closes it too.
#pragma once

#include "game/economy/api/bank_screen.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/location/windows/registered_popup_screen.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "ui/screens/ui_screen.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <functional>
#include <memory>

namespace ui {
class UIButton;
}

namespace game {

class GameContext;
class IEcsContexts;
class IGameData;
class IPurchaseTracker;

/// The bank's category of the first bank item (in table order) whose pack holds hearts, or the
/// hard currency's when none does.
BankCategory BankCategoryOfHearts(const IGameData& data);

class BuyHeartsView final : public ui::UIPopupView {
public:
    engine::Ref<ui::UIButton> _btContinue;
    engine::Ref<ui::UIButton> _btAds;

    /// Each may clear itself while it runs.
    std::function<void()> ContinueClick;
    std::function<void()> AdsClick;

    void SetAdsInteractable(bool interactable);

protected:
    void Awake() override;

private:
    std::vector<runtime::Connection> _clicks;
};

class BuyHeartsMediator final : public ui::IUPopupMediator,
                                public std::enable_shared_from_this<BuyHeartsMediator> {
public:
    using Inject = runtime::di::Inject<BuyHeartsView&, IFinanceProcessor&, IPurchaseTracker&, IEcsContexts&,
                                       ui::IScreenManager&, IGameData&>;
    BuyHeartsMediator(BuyHeartsView& view, IFinanceProcessor& finance, IPurchaseTracker& tracker,
                      IEcsContexts& contexts, ui::IScreenManager& screens, IGameData& data);

    runtime::Task<> ShowAsync(std::function<void()> onClose) override;
    runtime::Task<> HideAsync() override;

    /// The one video price of this window; its listeners are keyed by this object.
    const std::shared_ptr<IPrice>& AdditionalHeartVideoPrice() const { return _videoPrice; }

private:
    static runtime::Task<> WatchVideoAsync(std::weak_ptr<BuyHeartsMediator> self, std::uint64_t showing);

    BuyHeartsView& _view;
    IFinanceProcessor& _finance;
    IPurchaseTracker& _tracker;
    GameContext& _game;
    ui::IScreenManager& _screens;
    IGameData& _data;
    std::shared_ptr<IPrice> _videoPrice;
    runtime::Connection _livesBack; ///< closes the window once a heart is there again
    std::function<void()> _onClose;
    EnoughSubscription _videoAvailable;
    std::uint64_t _showing = 0;
    bool _videoRunning = false;
    runtime::TaskScope _tasks; ///< last: a video under way ends with the mediator
};

class BuyHeartsScreen final : public RegisteredPopupScreen<BuyHeartsMediator> {
public:
    using RegisteredPopupScreen::RegisteredPopupScreen;
};

} // namespace game
