// The popup that sells an in-mission booster when the player has none: its name, picture, pack size,
// description, the player's gems and a buy button. The mission's time stands still while it is open.
// Buying pays the booster's price and adds its pack to the stock; without enough gems the bank opens
// instead and the popup stays.
#pragma once

#include "game/mission_view/screens/mission_screen_services.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "ui/screens/ui_mediator_screen.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <functional>
#include <memory>
#include <string>

namespace app {
class IAssetProvider;
}
namespace runtime {
class ModuleBuilder;
}
namespace engine {
class Label;
class LocalizedLabel;
class Localization;
class UiImage;
class World;
struct Sprite;
} // namespace engine

namespace ui {
class UIButton;
}

namespace game {

class CurrencyPanelWidget;
class GameContext;
class IEcsContexts;
class IFinanceProcessor;
class IPurchaseTracker;
struct BoosterModel;

class BuyBoosterOnMissionView final : public ui::UIPopupView {
public:
    engine::Ref<engine::UiImage> _imgBooster;
    engine::Ref<engine::Label> _txtAmount;
    engine::Ref<ui::UIButton> _btBuy;
    engine::Ref<engine::LocalizedLabel> _txtDescription;
    engine::Ref<engine::Label> _txtTitle;
    engine::Ref<CurrencyPanelWidget> _currencyHard;

    /// May clear itself while it runs.
    std::function<void()> BuyClick;

    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    std::uint64_t NextIconRequest() { return ++_iconRequest; }
    bool IsCurrentIconRequest(std::uint64_t request) const { return _iconRequest == request; }

protected:
    void Awake() override;

private:
    std::uint64_t _iconRequest = 0;
    runtime::Connection _buy;
};

class BuyBoosterOnMissionMediator final : public std::enable_shared_from_this<BuyBoosterOnMissionMediator> {
public:
    static constexpr const char* GetPayTerm = "Window/BuyBoosters/Button/Pay";

    struct Services {
        BuyBoosterOnMissionView& View;
        app::IAssetProvider& Assets;
        IPurchaseTracker& Tracker;
        IFinanceProcessor& Finance;
        IEcsContexts& Contexts;
        ui::IScreenManager& Screens;
        engine::World* World;              ///< null: the time scale is left alone
        const engine::Localization* Texts; ///< null: terms as they are
    };
    explicit BuyBoosterOnMissionMediator(Services services);

    runtime::Task<> ShowAsync(const BoosterModel* model, engine::Ref<engine::Behaviour> widget,
                              std::function<void()> goBack);
    runtime::Task<> HideAsync();
    /// The buy button's title, as set last.
    std::string BuyTitle() const;

private:
    static runtime::Task<> BuyBoosterAsync(std::weak_ptr<BuyBoosterOnMissionMediator> self,
                                           const BoosterModel* model, std::uint64_t showing);
    void RefreshHard();
    void SetTimeScale(float scale);

    Services _s;
    engine::Ref<engine::Behaviour> _widget;
    std::function<void()> _goBack;
    runtime::Connection _resources;
    std::uint64_t _showing = 0;
    bool _buying = false;
    runtime::TaskScope _tasks; ///< last: a purchase under way ends with the mediator
};

/// The window the heads-up display opens (and waits for) when a booster of which none is left is tapped.
class BuyBoosterOnMissionScreen final
    : public ui::UIMediatorScreen<BuyBoosterOnMissionMediator, BuyBoosterOnMissionArgs>,
      public IBuyBoosterOnMissionScreen {
public:
    using UIMediatorScreen::UIMediatorScreen;
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::HandleAndroidBackButton; }

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override;
};

/// The registered names of the popup's classes.
void RegisterBoosterPurchaseTypes(runtime::ModuleBuilder& module);

} // namespace game
