// The logic of the location hub's three parts. Each is one object of the location's container, shown
// and hidden together by `LocationScreen`; while hidden it listens to nothing and its view's actions
// are cleared.
//
// The main part refreshes the delivery countdown and the idle hint once a second of real time (so also
// while the game's time is stopped) and the ready-income badge every frame. The currency panel
// refreshes the lives line every frame and the amounts on changes of the resource table. The gift
// panel changes only on its three group events.
#pragma once

#include "runtime/di/container.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"

#include <string>
#include <vector>

namespace engine {
class ITrustedClock;
class Localization;
class World;
} // namespace engine
namespace ui {
class IScreenManager;
}

namespace game {

class CurrencyPanelView;
class GameContext;
class GameStateMachine;
class GiftPanelView;
class IGameData;
class ILocationsService;
class IProgressRewardController;
class LocationMainView;
class OffersSideRootView;
struct ClientConfig;

/// Opens a window of another feature by class name when it is bound, and otherwise logs that it is
/// not there. Windows of features still to come go through this.
using OpenWindow = std::function<void(const std::string& name)>;

class LocationMainMediator final : public runtime::di::ITickable {
public:
    struct Services {
        LocationMainView& View;
        OffersSideRootView& Offers; ///< shown and hidden with the main part
        ui::IScreenManager& Screens;
        GameContext& Game;
        GameStateMachine* States; ///< none: Play logs and does nothing
        ILocationsService& Locations;
        engine::ITrustedClock& Clock;
        const ClientConfig& Config;
        engine::World& World;
        const engine::Localization* Texts = nullptr;
        OpenWindow Open;
    };
    explicit LocationMainMediator(Services services);

    runtime::Task<> ShowAsync();
    runtime::Task<> HideAsync();
    void Tick() override;
    void ResetClueTimer() { _clueTimer = 0; }
    float ClueTimer() const { return _clueTimer; }

    void UpdateDeliveryItem();

private:
    void DynamicRefresh();
    void VisibilityRefresh();
    void PlayClick();
    double Now() const;

    Services _s;
    bool _isVisible = false;
    double _prevUpdateTime = 0;
    float _clueTimer = 0;
    std::vector<runtime::Connection> _connections;
};

class CurrencyPanelMediator final : public runtime::di::ITickable {
public:
    struct Services {
        CurrencyPanelView& View;
        GameContext& Game;
        ui::IScreenManager& Screens;
        engine::ITrustedClock& Clock;
        IGameData& Data;
        engine::Localization* Texts = nullptr;
        OpenWindow Open;
    };
    static constexpr const char* AllLivesTerm = "Finance/PlayerLivesMax";
    explicit CurrencyPanelMediator(Services services);

    runtime::Task<> ShowAsync();
    runtime::Task<> HideAsync();
    void Tick() override;

    void UpdateLives();

private:
    void UpdateAmounts();
    void VisibilityRefresh();
    void TranslationRefresh();
    void LivesClick();

    Services _s;
    bool _isVisible = false;
    std::string _livesAllTextLoc;
    std::vector<runtime::Connection> _connections;
};

class GiftPanelMediator final {
public:
    static constexpr const char* HintTerm = "Window/GiftsPanel/Hint";
    GiftPanelMediator(GiftPanelView& view, GameContext& game, IProgressRewardController* rewards,
                      const engine::Localization* texts);

    runtime::Task<> ShowAsync();
    runtime::Task<> HideAsync();
    void OnGiftClick(int index);

private:
    void VisibilityRefresh();
    void ProgressRefresh();
    int CurrentMissionNumber();

    GiftPanelView& _view;
    GameContext& _game;
    IProgressRewardController* _rewards;
    const engine::Localization* _texts;
    std::vector<int> _missionIndexesToReceiveGifts;
    std::vector<runtime::Connection> _connections;
};

} // namespace game
