// The bank popup's logic: lists the active bank items as widgets in their sections, keeps timers, buy
// buttons and badges current every frame while shown, and buys an item when its button is pressed.
//
// Lifetimes: the mediator lives in the location container and owns the spawned widgets while shown.
// Every show, hide and rebuild starts a new generation; labels and sprites that arrive later hold weak
// handles to their widget and are dropped when the widget is gone or the generation has changed. A
// rebuild requested while one runs is remembered, and the change check runs again when it ends. Changes
// of the active list are followed from the start of a show (also while the opening rebuild runs).
#pragma once

#include "engine/scene/component.hpp"
#include "game/economy/api/finance_enums.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "runtime/di/container.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app {
class IAssetProvider;
}
namespace engine {
class Localization;
}
namespace runtime {
class FrameScheduler;
}
namespace ui {
class IScreenManager;
}

namespace game {

class BankView;
class GameContext;
class IBankItemsController;
class IBankItemTemplates;
class IBankItemWidget;
class IGameData;
class IPurchaseTracker;
class ItemTimerWidget;
struct BankItemModel;

class BankMediator final : public runtime::di::ITickable,
                           public runtime::di::IDisposable,
                           public std::enable_shared_from_this<BankMediator> {
public:
    struct Services {
        BankView& View;
        IBankItemTemplates& Templates;
        app::IAssetProvider& Assets;
        IFinanceProcessor& Finance;
        IPurchaseTracker* Tracker; ///< none: buying fails
        GameContext& Game;
        IBankItemsController* Items; ///< none: showing fails
        ui::IScreenManager& Screens;
        IGameData& Data;
        runtime::FrameScheduler& Frames;
        const engine::Localization* Texts = nullptr; ///< none: terms show as they are
    };

    struct ItemInfo {
        const BankItemModel* Model = nullptr;
        engine::Ref<engine::Component> View; ///< the `IBankItemWidget`
        engine::Ref<ItemTimerWidget> TimerView;
        std::shared_ptr<IPrice> Price;
        EnoughSubscription Enough;
        std::uint64_t Key = 0;
    };

    explicit BankMediator(Services services);
    ~BankMediator() override;

    /// Lists the items, shows the view in front and scrolls to the section. A failed item fails the
    /// show, which then gives back every widget and listener it took.
    runtime::Task<> ShowAsync(BankCategory scrollToCategory, std::function<void()> onClose);
    /// Stops listening, hides the view, then gives back every widget.
    runtime::Task<> HideAsync();
    /// While the view is visible: timers, buy buttons and badges.
    void Tick() override;
    void Dispose() override;

    /// Clears and rebuilds the widgets from the active list; returns at once (and remembers the
    /// request) while a rebuild runs.
    runtime::Task<> BuildItemsAsync();
    /// Buys through the purchase tracker when the price can be paid and the item may be bought now.
    runtime::Task<> BuyItemAsync(const BankItemModel* model);
    /// The badges of an item and their info text.
    std::pair<LabelPresetType, std::string> GetLabels(const BankItemModel& model);

    const std::vector<ItemInfo>& SpawnedItems() const { return _spawnedItems; }
    bool IsRebuilding() const { return _itemsRebuilding; }

private:
    runtime::Task<> CreateItemAsync(const BankItemModel* model, std::uint64_t generation);
    runtime::Task<> CreateItemCoreAsync(const BankItemModel* model, std::uint64_t generation,
                                        std::uint64_t key);
    runtime::Task<> InitPackAsync(engine::Ref<engine::Component> widget, std::shared_ptr<IReward> reward,
                                  std::uint64_t generation);
    runtime::Task<> InitSingleAsync(engine::Ref<engine::Component> widget, std::shared_ptr<IReward> reward,
                                    std::uint64_t generation);
    runtime::Task<> InitVideoAsync(engine::Ref<engine::Component> widget, std::shared_ptr<IReward> reward,
                                   std::uint64_t generation);
    void UpdateDynamicView();
    void ChangeCheck();
    bool SameItemsAsActive() const;
    void ClearItems();
    void Release(ItemInfo& info);
    void RefreshHardCurrency();
    void StopListening();
    std::vector<const BankItemModel*> ActiveItems() const;
    std::string Text(const std::string& term) const;
    bool IsCurrent(std::uint64_t generation) const { return generation == _generation; }
    /// Sets a label later through a weak handle; dropped when stale.
    void SetLabelLater(std::shared_ptr<IReward> reward, LabelOptions options,
                       engine::Ref<engine::Component> widget,
                       std::function<void(engine::Component&, const std::string&)> apply);

    Services _s;
    std::vector<ItemInfo> _spawnedItems;
    bool _itemsRebuilding = false;
    bool _rebuildRequested = false;
    bool _open = false; ///< from the start of a show to the start of the hide: changes are followed
    std::uint64_t _generation = 0;
    std::uint64_t _nextKey = 0;
    runtime::Connection _resourcesUpdated;
    runtime::Connection _activeItemsAdded;
    runtime::TaskScope _tasks;
};

} // namespace game
