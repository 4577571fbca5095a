// The change-location window: one row per visible location and a last row announcing more to come.
// A row travels to its location, shows when its passive income is due, and collects it. The rows are
// copies of the view's row template, kept between showings and reset on each.
#pragma once

#include "game/location/windows/registered_popup_screen.hpp"
#include "game/tutorial/api/tutorial_view.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "runtime/time/date_time.hpp"
#include "ui/screens/ui_screen.hpp"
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
class ITrustedClock;
class Label;
class LocalizedLabel;
class Localization;
class RectTransform;
class ScrollRect;
class UiImage;
struct Sprite;
} // namespace engine
namespace ui {
class UIButton;
class UIProgressBar;
} // namespace ui
namespace ecs {
class Entity;
}

namespace game {

class CurrencyPanelWidget;
class IEcsContexts;
class IFinanceProcessor;
class IGameData;
class ILocationsService;
struct LocationModel;

class LocationListItemWidget final : public engine::Behaviour {
public:
    enum class State { ComingSoon = 0, Locked = 1, Normal = 2, CollectMoney = 3 };

    engine::Ref<engine::UiImage> _image;
    engine::Ref<engine::LocalizedLabel> _title;
    engine::Ref<engine::SceneObject> _moneyPanel;
    engine::Ref<ui::UIProgressBar> _moneyBar;
    engine::Ref<engine::Label> _moneyLabel;
    engine::Ref<engine::SceneObject> _comingSoonPanel;
    engine::Ref<engine::SceneObject> _lockedPanel;
    engine::Ref<engine::SceneObject> _normalPanel;
    engine::Ref<engine::SceneObject> _collectPanel;
    engine::Ref<engine::Label> _openCondition;
    /// Outside the state panels: a shop that is open can be visited also while its income waits, so a
    /// visit is one tap in either state.
    engine::Ref<ui::UIButton> _btVisit;
    engine::Ref<ui::UIButton> _btCollect;
    /// Shown on the row of the shop the player is in.
    engine::Ref<engine::SceneObject> _hereMark;

    /// Run by the two buttons; each may clear itself while it runs.
    std::function<void()> VisitClick;
    std::function<void()> CollectClick;

    void SetState(State state);
    State CurrentState() const { return _state; }
    /// Whether this row is the shop the player is in.
    void SetHere(bool here);
    void SetTitleTerm(const std::string& term);
    void SetImage(std::shared_ptr<const engine::Sprite> sprite);
    /// A time left shows the bar empty, an amount full.
    void SetMoneyLabel(const std::string& text, bool isAmount);
    const std::string& MoneyText() const { return _moneyText; }
    void SetOpenCondition(const std::string& text);
    /// Each label or icon request gets a number; only the newest one lands.
    std::uint64_t NextRequest() { return ++_request; }
    bool IsCurrent(std::uint64_t request) const { return _request == request; }
    void Reset();

protected:
    void Awake() override;

private:
    State _state = State::Normal;
    std::string _moneyText;
    std::uint64_t _request = 0;
    std::vector<runtime::Connection> _clicks;
};

class ChangeLocationView final : public ui::UIPopupView {
public:
    engine::Ref<engine::RectTransform> _listRoot;
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<CurrencyPanelWidget> _currencyHard;
    engine::Ref<CurrencyPanelWidget> _currencySoft;
    /// The row that is copied for every location (kept inactive).
    engine::Ref<LocationListItemWidget> _itemTemplate;

    void ScrollToView(const LocationListItemWidget& widget);
};

class ChangeLocationMediator final : public ui::IUPopupMediator,
                                     public ITutorialView,
                                     public runtime::di::ITickable,
                                     public std::enable_shared_from_this<ChangeLocationMediator> {
public:
    static constexpr const char* InitialLocationId = "Location01";
    static constexpr int HideIdleIncomeMissionThreshold = 30;
    static constexpr const char* UnknownShopTerm = "ShopNames/UnknownShop/Title";

    struct Services {
        ChangeLocationView& View;
        ILocationsService& Locations;
        app::IAssetProvider& Assets;
        IGameData& Data;
        IEcsContexts& Contexts;
        engine::ITrustedClock& Clock;
        IFinanceProcessor& Finance;
        const engine::Localization* Texts; ///< may be null: terms as they are
    };
    explicit ChangeLocationMediator(Services services);

    runtime::Task<> ShowAsync(std::function<void()> onClose) override;
    runtime::Task<> HideAsync() override;
    /// While shown, refreshes the rows once more than a second has passed since the last refresh.
    void Tick() override;

    bool HasTutorialView(TutorialViewName viewName) const override;
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialViewAsync(TutorialViewName viewName, std::optional<app::DbEntityId> id) override;

    struct Item {
        const LocationModel* Row = nullptr; ///< none for the coming-soon row
        engine::Ref<LocationListItemWidget> Widget;
    };
    const std::vector<Item>& Items() const { return _items; }
    void RefreshList();
    void OpenLocation(const std::string& id);
    void Collect(const std::string& id);

private:
    LocationListItemWidget* TakeWidget();
    ecs::Entity* FindLocation(const std::string& id);
    void RefreshOpenConditions();
    void SetPanelsToBalances();

    Services _s;
    std::vector<engine::Ref<LocationListItemWidget>> _pool; ///< every row made so far, in list order
    std::vector<Item> _items;
    std::function<void()> _onClose;
    runtime::DateTime _lastRefresh;
    bool _visible = false;
    runtime::TaskScope _tasks; ///< last: icon loads and balance refreshes end with the mediator
};

class ChangeLocationScreen final : public RegisteredPopupScreen<ChangeLocationMediator> {
public:
    using RegisteredPopupScreen::RegisteredPopupScreen;
};

} // namespace game
