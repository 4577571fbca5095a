// The game's screens as a player reaches them: from a first start through the consent screen to the
// hub, and from there by taps into every window of the location and of a mission. Each way in is a
// step of a table, so the shots and the tap sweeps walk the same roads.
#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/screens/mission_booster_widget.hpp"
#include "game/mission_view/screens/mission_screen_services.hpp"
#include "game/monetization/ads/desktop_video_service.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/states/location_scope.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "play_fixture.hpp"
#include "runtime/di/weak_ref.hpp"
#include "ui/screens/screen_manager.hpp"

#include <functional>
#include <string>
#include <vector>

namespace play {

class ScreensFixture : public PlayFixture {
protected:
    game::GameContext& Game() { return *App().Resolve<game::GameContext>(); }
    double Balance(game::GameResourceId id) { return game::CGameResourcesExtensions::Get(Game(), id); }
    void SetBalance(game::GameResourceId id, double value) {
        game::CGameResourcesExtensions::Set(Game(), id, value);
    }
    game::LockScreenView& Lock() {
        return *App().Resolve<game::LocationScope>()->Container().Resolve<game::LockScreenView>();
    }
    game::IPlayMissionController* Mission() {
        return App().Resolve<runtime::di::WeakRef<game::IPlayMissionController>>()->Get();
    }

    bool Settle(int frames = 240) {
        const bool settled = Until([&] { return Settled(); }, frames);
        host->Step(2);
        return settled;
    }

    /// A first start with the consent accepted, standing on the hub with the loader gone.
    bool InHub(engine::HeadlessOptions options = {}) {
        std::filesystem::remove_all(data);
        if (!Restart(options))
            return false;
        // Videos are watched at once here: the sweep is about windows, not the video's own panel.
        if (auto video = App().TryResolve<game::DesktopVideoService>())
            video->Script().always = game::VideoOutcome::Watched;
        return AcceptConsent() && FinishTutorial() && Until([&] { return Shown<game::LocationScreen>(); });
    }

    /// Taps `path` once it is there and waits for the stack to end in `top` and settle.
    bool TapTo(const std::string& path, const std::string& top, int frames = 600) {
        if (!TapWhenThere(path, frames))
            return false;
        return Until([&] { return EndsWith(Stack(), top) && Settled(); }, frames);
    }

    /// One way in from the hub: the steps to the screen below, then the one that brings `top` up.
    struct Road {
        std::string name;             ///< file names of shots
        std::string top;              ///< the screen that ends the stack once there
        std::function<bool()> before; ///< from the hub to the screen below
        std::string open;             ///< the button that opens `top`; empty when `raise` does
        std::function<void()> raise;  ///< what opens `top` when no button does
        std::string close;            ///< the button that closes `top`, if any

        bool Reach(ScreensFixture& f) const {
            if (!before())
                return false;
            if (!open.empty()) {
                if (!f.TapWhenThere(open, 600))
                    return false;
            } else {
                raise();
            }
            return f.Until([&] { return EndsWith(f.Stack(), top) && f.Settled(); }, 75 * 60);
        }
    };

    /// From the hub into a mission, through the briefing, past the goals, with the heads-up display up.
    bool IntoMission() {
        if (!TapTo("UiRoot/LocationMain/Play", "BeforeMissionBriefingScreen"))
            return false;
        host->Tap("UiRoot/Briefing/Window/Play");
        if (!Reach<game::PlayMissionGameState>(900))
            return false;
        // The goals come up over the display and go by a tap or on their own.
        const bool started = Until(
            [&] {
                if (EndsWith(Stack(), "MissionGoalsScreen") && Settled())
                    host->Tap("UiRoot/MissionGoals");
                return Mission() && Mission()->IsStarted() && EndsWith(Stack(), "MissionScreen") && Settled();
            },
            900);
        host->Step(30); // the display's buttons come in
        return started;
    }
    /// Taps the shop's buy button and waits for the coins to come down to `left`. The pay buttons stay
    /// deaf for a moment after a payment, as after the tap before.
    bool BuyInShop(double left) {
        host->Step(30);
        host->Tap("UiRoot/UpgradeShop/Window/Detail/Currency");
        return Until([&] { return Balance(game::GameResourceId::SoftCurrency) == left; }, 60) && Settle();
    }
    /// In the shop on the buckets' time at level 2, buys the third: 200 coins, on its way for 60 s.
    bool BuyADelivery() {
        return BuyInShop(720) && Until([&] { return !Gone("UiRoot/UpgradeShop/Window/Detail/Video"); }, 120);
    }

    std::vector<Road> Roads() {
        using game::GameResourceId;
        const auto hub = [] { return true; };
        const auto mission = [this] { return IntoMission(); };
        const auto briefing = [this] {
            return TapTo("UiRoot/LocationMain/Play", "BeforeMissionBriefingScreen");
        };
        // The shop on the buckets' time with its second level bought (at once, for 80 coins) and coins
        // enough for the third.
        const auto shop = [this] {
            SetBalance(GameResourceId::SoftCurrency, 1000);
            if (!TapTo("UiRoot/LocationMain/Upgrade", "UpgradeScreen"))
                return false;
            return BuyInShop(920);
        };
        // The controller ends a mission or offers to go on the way its goals would: no quick tap does.
        const auto by = [this](runtime::Task<> (game::IPlayMissionController::*call)()) {
            return [this, call] { (void)(Mission()->*call)(); };
        };
        const std::string w = "/Window/Close";
        return {
            {"hub", "LocationScreen", hub, "", [] {}, ""},
            {"upgrades", "UpgradeScreen", hub, "UiRoot/LocationMain/Upgrade", {}, "UiRoot/UpgradeShop" + w},
            {"upgrades_buy", "UpgradeScreen", shop, "", [] {}, ""},
            {"upgrades_delivery", "UpgradeScreen", shop, "", [this] { (void)BuyADelivery(); }, ""},
            // Videos shorten the wait until one gives the rest for free; that one closes the shop and the
            // box opens over the hub.
            {"delivered", "DeliveredOrderScreen", [=, this] { return shop() && BuyADelivery(); }, "",
             [this] {
                 for (int video = 0; video < 3 && !EndsWith(Stack(), "DeliveredOrderScreen"); ++video) {
                     host->Step(30);
                     if (!Gone("UiRoot/UpgradeShop/Window/Detail/Video"))
                         host->Tap("UiRoot/UpgradeShop/Window/Detail/Video");
                     Until([&] { return EndsWith(Stack(), "DeliveredOrderScreen"); }, 60);
                 }
             },
             "UiRoot/DeliveredOrder" + w},
            {"briefing",
             "BeforeMissionBriefingScreen",
             hub,
             "UiRoot/LocationMain/Play",
             {},
             "UiRoot/Briefing" + w},
            {"boosters_info",
             "BoostersInfoScreen",
             briefing,
             "UiRoot/Briefing/Window/Boosters/Info",
             {},
             "UiRoot/BoostersInfo" + w},
            {"buy_hearts",
             "BuyHeartsScreen",
             [this] {
                 SetBalance(GameResourceId::Lives, 0);
                 host->Step(2);
                 return true;
             },
             "UiRoot/CurrencyPanel/Lives/Add",
             {},
             "UiRoot/BuyHearts" + w},
            {"settings", "SettingsScreen", hub, "UiRoot/CurrencyPanel/Settings", {}, "UiRoot/Settings" + w},
            {"change_location",
             "ChangeLocationScreen",
             hub,
             "UiRoot/LocationMain/ChangeLocation",
             {},
             "UiRoot/ChangeLocation" + w},
            {"hud", "MissionScreen", mission, "", [] {}, ""},
            {"pause", "MissionPauseScreen", mission, "UiRoot/MissionHud/Main/Pause", {}, ""},
            {"lose",
             "MissionLoseScreen",
             [this] { return IntoMission() && TapTo("UiRoot/MissionHud/Main/Pause", "MissionPauseScreen"); },
             "UiRoot/MissionPause/Stop",
             {},
             ""},
            {"win", "MissionWinScreen", mission, "", by(&game::IPlayMissionController::CompleteMissionAsync),
             ""},
            {"paid_continuation", "MissionPaidContinuationScreen", mission, "",
             by(&game::IPlayMissionController::PaidMissionContinuationAsync), ""},
            {"video_continuation", "VideoMissionContinuationScreen", mission, "",
             by(&game::IPlayMissionController::VideoMissionContinuationAsync), ""},
            // The first shop has its in-mission boosters switched off, so the window is opened for the
            // display's first booster the way a tap on it would.
            {"buy_booster", "BuyBoosterOnMissionScreen", mission, "", [this] { OpenBoosterPurchase(); },
             "UiRoot/BuyBooster" + w},
        };
    }
    void OpenBoosterPurchase() {
        const auto& boosters = App().Resolve<game::IGameData>()->All<game::BoosterModel>();
        const game::BoosterModel* booster = nullptr;
        for (std::size_t i = 0; i < boosters.Count() && !booster; ++i)
            if (boosters.At(i)._usage == game::BoosterUsage::Mission)
                booster = &boosters.At(i);
        // Narrow screens show the boosters above the shop, wide ones beside it.
        auto* top = host->GetWorld().Find("UiRoot/MissionHud/Main/BoostersTop/Booster1");
        auto* widget = (top->ActiveInHierarchy()
                            ? top
                            : host->GetWorld().Find("UiRoot/MissionHud/Main/BoostersRight/Booster1"))
                           ->GetComponent<game::MissionBoosterWidget>();
        (void)ui::ScreenManagerExtensions::ShowAsync<game::IBuyBoosterOnMissionScreen>(
            Screens(), std::make_shared<game::BuyBoosterOnMissionArgs>(booster, widget));
    }

    static bool EndsWith(const std::string& text, const std::string& tail) {
        return text.size() >= tail.size() &&
               text.compare(text.size() - tail.size(), tail.size(), tail) == 0 &&
               (text.size() == tail.size() || text[text.size() - tail.size() - 1] == ',');
    }
};

} // namespace play
