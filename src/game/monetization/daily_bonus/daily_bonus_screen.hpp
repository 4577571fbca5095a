// The daily-bonus popup: the first days of the cycle with the collected ones, today's gift and the
// coming ones, and the player's coins and gems. Open it with today's 0-based index in the cycle; the
// close button and the back key close it.
#pragma once

#include "engine/scene/component.hpp"
#include "game/tutorial/api/screen_locker_id.hpp"
#include "runtime/event.hpp"
#include "ui/screens/ui_mediator_screen.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
class Localization;
class RectTransform;
class SceneObject;
struct Sprite;
class UiImage;
} // namespace engine
namespace app {
class IAssetProvider;
}

namespace game {

class CurrencyPanelWidget;
class GameContext;
class IFinanceProcessor;
class IGameData;
class LockScreenView;

/// One day of the popup.
class DailyBonusItemWidget final : public engine::Behaviour {
public:
    static constexpr const char* DayTerm = "Window/DailyBonus/DayNumber";

    engine::Ref<engine::Label> _txtDayNumber;
    engine::Ref<engine::RectTransform> _contentBg;
    engine::Ref<engine::SceneObject> _imgCollectedBg;
    engine::Ref<engine::SceneObject> _imgNextBg;
    engine::Ref<engine::SceneObject> _imgArrowAvailable;
    engine::Ref<engine::SceneObject> _imgArrowNext;
    engine::Ref<engine::UiImage> _imgItemIcon;
    engine::Ref<engine::Label> _txtItemAmount;
    engine::Ref<engine::SceneObject> _imgCollectedMarker;
    engine::Ref<engine::SceneObject> _txtCollected;
    engine::Ref<engine::SceneObject> _txtToday;
    float _todayItemScale = 1.12f;

    void SetDayText(const std::string& text);
    /// An empty text hides the amount.
    void SetAmount(const std::string& text);
    /// None hides the icon.
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetCollected();
    void SetToday();
    void SetNext();
    void HideArrows();

private:
    void Reset();
};

class DailyBonusView final : public ui::UIPopupView {
public:
    std::vector<engine::Ref<DailyBonusItemWidget>> _items; ///< one per shown day, in day order
    engine::Ref<CurrencyPanelWidget> _currencySoft;
    engine::Ref<CurrencyPanelWidget> _currencyHard;
};

class DailyBonusMediator final : public std::enable_shared_from_this<DailyBonusMediator> {
public:
    /// Keeps the popup usable under a tutorial lock, from the end of its show to the start of its hide.
    static const ScreenLockerId LockHandle; // "DailyBonusMediator"

    struct Services {
        DailyBonusView& View;
        GameContext& Game;
        IGameData& Data;
        IFinanceProcessor& Finance;
        app::IAssetProvider& Assets;
        LockScreenView* LockScreen;
        const engine::Localization* Texts;
    };
    explicit DailyBonusMediator(Services services);

    /// Fills the days and shows the popup; a day whose icon cannot be loaded shows none.
    runtime::Task<> ShowAsync(int currentDayIndex, std::function<void()> onClose);
    runtime::Task<> HideAsync();

private:
    void RefreshCurrencies();

    Services _s;
    runtime::Connection _resources;
    std::uint64_t _showing = 0;
};

struct DailyBonusScreenArgs final : ui::IScreenArgs {
    DailyBonusScreenArgs() = default;
    explicit DailyBonusScreenArgs(int dayIndex)
        : DayIndex(dayIndex) {}
    int DayIndex = 0; ///< today's 0-based index in the cycle
};

class DailyBonusScreen final : public ui::UIMediatorScreen<DailyBonusMediator, DailyBonusScreenArgs> {
public:
    using UIMediatorScreen::UIMediatorScreen;
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::Default; }

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override;
};

} // namespace game
