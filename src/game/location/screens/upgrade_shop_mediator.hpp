// The upgrade shop's logic: lists the active location's upgrades as rows, shows the detail of the
// selected one, and buys its next level or speeds its delivery up.
//
// Lifetimes: one object of the location's container. Rows are rebuilt on every show; widgets come from
// the mediator's own pool and are reset when taken. Each show starts a new showing token: sprites and
// labels that arrive later hold weak handles and a per-target request number and are dropped when
// stale; a purchase or speed-up that ends after the shop closed still applies to its upgrade (looked
// up again by id) but no longer touches the view or closes anything. Every task runs in the
// mediator's scope, which its disposal ends.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "engine/scene/object.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/shell/api/price_placement.hpp"
#include "game/tutorial/api/tutorial_view.hpp"
#include "runtime/di/container.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {
class IAssetProvider;
}
namespace ecs {
class Entity;
}
namespace engine {
class ITrustedClock;
struct Sprite;
class Localization;
class World;
} // namespace engine
namespace runtime {
class FrameScheduler;
}
namespace ui {
class IScreenManager;
}

namespace game {

class GameContext;
class ILocationsService;
class IPurchaseTracker;
class ITutorialProgressController;
class IUpgradesController;
class UpgradeListItemWidget;
class UpgradeShopView;
struct LogicConfig;
struct UpgradeLevelModel;
struct UpgradeModel;
struct UpgradeParameterModel;

class UpgradeShopMediator final : public runtime::di::ITickable,
                                  public runtime::di::IDisposable,
                                  public ITutorialView {
public:
    static constexpr const char* TutorialId = "balloons_time";
    static constexpr const char* ParamNameTerm = "Upgrades/Params/{0}";
    static constexpr const char* UpgradeButtonBuyTerm = "Window/UpgradeStore/Buttons/Buy";
    static constexpr const char* UpgradeButtonUpgradeTerm = "Window/UpgradeStore/Buttons/Upgrade";
    static constexpr const char* UpgradeButtonSpeedUpTerm = "Window/UpgradeStore/Buttons/SpeedUp";
    static constexpr const char* UpgradeButtonAdsTerm = "Window/UpgradeStore/Buttons/Ads";
    static constexpr const char* UpgradeButtonFreeTerm = "Window/UpgradeStore/Buttons/Free";
    static constexpr const char* UpgradeButtonGetTerm = "Window/UpgradeStore/Buttons/DeliveryCompleted";
    static constexpr const char* BuyButtonTemplate = "{0}\n{1}";

    struct Services {
        UpgradeShopView& View;
        GameContext& Game;
        app::IAssetProvider* Assets; ///< none: no pictures
        IUpgradesController& Upgrades;
        engine::ITrustedClock& Clock;
        ui::IScreenManager& Screens;
        IFinanceProcessor& Finance;
        IPurchaseTracker& Tracker;
        ILocationsService& Locations;
        ITutorialProgressController* Tutorial; ///< none: the tutorial counts as passed
        const LogicConfig& Config;
        engine::World& World;
        runtime::FrameScheduler& Frames;
        const engine::Localization* Texts = nullptr;
    };

    struct UpgradeInfo {
        UpgradeListItemWidget* Widget = nullptr;
        const UpgradeModel* Model = nullptr;
        ecs::Entity* Upgrade = nullptr;
        bool Locked = false;
    };

    explicit UpgradeShopMediator(Services services);
    ~UpgradeShopMediator() override;

    runtime::Task<> ShowAsync(UpgradeShopFilter filter, std::function<void()> closeCallback);
    runtime::Task<> HideAsync();
    void Tick() override;
    void Dispose() override;

    bool HasTutorialView(TutorialViewName viewName) const override;
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialViewAsync(TutorialViewName viewName, std::optional<app::DbEntityId> id) override;

    // Seen by tests.
    const std::vector<std::unique_ptr<UpgradeInfo>>& Items() const { return _listItems; }
    const UpgradeInfo* Selected() const { return _selectedItem; }
    const app::DbEntityId& Recommended() const { return _recommendedUpgrade; }
    void OpenDetailedView(UpgradeInfo& info);
    runtime::Task<> BuyUpgradeAsync();
    runtime::Task<> SpeedUpDeliveryAsync(std::shared_ptr<IPrice> price, PricePlacementId placement,
                                         std::optional<float> speedUpTimes);

private:
    void RefreshAll();
    void RefreshRow(UpgradeInfo& info);
    void RefreshCurrency();
    void UpdateDetailedView(bool animate);
    void UpdateParameters(const UpgradeLevelModel& level, UpgradeInfo& info, bool animate);
    void UpdateDeliveryPanel();
    void UpdateDeliveryPrices();
    void UpdateButtonsState();
    void UpdateAdsState(bool available);
    /// A pay button's action that runs for the first tap of a burst only: after it the button may stand
    /// for the next level or a speed-up, and the rest of a double tap must not pay for those.
    std::function<void()> PayOnce(std::function<void()> action);
    /// Starts the short deafness of the pay buttons after a payment.
    void Paid();
    void SubscribeVideo();
    void UnsubscribeVideo();
    void SetBuyTitle(const UpgradeLevelModel* level);
    void SetSpeedUpTitle();
    void CloseIfShowing(std::uint64_t showing);
    UpgradeInfo* FindRow(const app::DbEntityId& id);
    app::DbEntityId ComputeRecommended();
    double RemainSec() const;
    double Now() const;
    UpgradeListItemWidget* SpawnRow();
    void LoadSpriteLater(std::string key, std::function<void(std::shared_ptr<const engine::Sprite>)> apply,
                         std::uint64_t& counter);
    runtime::Task<> LoadSpriteAsync(std::string key,
                                    std::function<void(std::shared_ptr<const engine::Sprite>)> apply,
                                    std::uint64_t* counter, std::uint64_t request, std::uint64_t showing);
    runtime::Task<> BuyTitleAsync(std::vector<std::shared_ptr<IPrice>> prices, int level,
                                  std::uint64_t request, std::uint64_t showing);
    std::string Text(std::string_view term) const;

    Services _s;
    std::shared_ptr<IPrice> _speedUpVideoPrice;
    std::vector<std::unique_ptr<UpgradeInfo>> _listItems;
    std::vector<engine::Ref<UpgradeListItemWidget>> _pool;
    UpgradeInfo* _selectedItem = nullptr;
    bool _isVisible = false;
    bool _tutorialMode = false;
    std::function<void()> _closeCallback;
    app::DbEntityId _recommendedUpgrade;
    double _prevUpdateTime = 0;
    std::shared_ptr<IPrice> _speedUpDeliveryPrice;
    bool _freeByVideo = false;
    std::uint64_t _showing = 0;
    std::uint64_t _itemIconRequest = 0;
    std::vector<std::uint64_t> _barIconRequests;
    std::uint64_t _titleRequest = 0;
    EnoughSubscription _videoSubscription;
    std::vector<runtime::Connection> _connections;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    /// Pay buttons ignore taps while a payment runs and until then (unscaled seconds): see `PayOnce`.
    bool _paying = false;
    double _payQuietUntil = 0;
    runtime::TaskScope _tasks;
};

} // namespace game
