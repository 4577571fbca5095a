// A player's life over several runs of the real game: taps by scene path, a look at the profile as
// the running game holds it (balances, hearts, upgrade levels, deliveries, mission index, language) and
// screenshots beside the content for a person to look at.
#pragma once

#include "engine/device/trusted_clock.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/localized_label.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/api/location_windows.hpp"
#include "game/location/screens/upgrade_shop_views.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "play_fixture.hpp"
#include "test_paths.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace play {

/// What a player owns and where they stand, as far as a restart must keep it.
struct Profile {
    double soft = 0;
    double hard = 0;
    double lives = 0;
    int missionIndex = 0;
    std::string language;
    std::map<std::string, int> levels;     ///< per upgrade id: the level bought
    std::map<std::string, int> deliveries; ///< per upgrade id: the level on its way
    std::map<std::string, double> remain;  ///< per delivery: seconds left on the trusted clock

    friend bool operator==(const Profile& a, const Profile& b) {
        return a.soft == b.soft && a.hard == b.hard && a.lives == b.lives &&
               a.missionIndex == b.missionIndex && a.language == b.language && a.levels == b.levels &&
               a.deliveries == b.deliveries;
    }
    friend std::ostream& operator<<(std::ostream& out, const Profile& p) {
        out << "{soft " << p.soft << ", hard " << p.hard << ", lives " << p.lives << ", mission "
            << p.missionIndex << ", " << p.language << ", levels";
        for (const auto& [id, level] : p.levels)
            out << " " << id << "=" << level;
        for (const auto& [id, level] : p.deliveries)
            out << ", delivering " << id << "=" << level << " in " << p.remain.at(id) << " s";
        return out << "}";
    }
};

class JourneyFixture : public PlayFixture {
protected:
    static constexpr const char* Hub = "UiRoot/LocationMain";
    static constexpr const char* Panel = "UiRoot/CurrencyPanel";
    static constexpr const char* Shop = "UiRoot/UpgradeShop";

    game::GameContext& Game() { return *App().Resolve<game::GameContext>(); }

    bool AwaitVisible(const std::string& path, int frames = 600) {
        return Until([&] { return Visible(path); }, frames);
    }
    std::string Why() { return startup->Failure().value_or(""); }

    /// From a first start: consent given by a tap, the tutorial ended, then the hub with the loader gone.
    bool ConsentAndHub() { return AcceptConsent() && FinishTutorial() && AtHub(); }
    /// The location is played and its hub shown, the loader gone.
    bool AtHub(int frames = 900) {
        return Reach<game::PlayLocationGameState>(frames) &&
               Until([&] { return Shown<game::LocationScreen>() && !LoaderVisible(); }, frames);
    }
    bool LoaderVisible() { return App().Resolve<game::LoaderController>()->LoaderVisible(); }

    Profile Snapshot() {
        namespace Res = game::CGameResourcesExtensions;
        Profile p;
        auto& game = Game();
        p.soft = Res::Get(game, game::GameResourceId::SoftCurrency);
        p.hard = Res::Get(game, game::GameResourceId::HardCurrency);
        p.lives = Res::Get(game, game::GameResourceId::Lives);
        p.missionIndex = game.Get<game::CCurrentMissionIndex>(0); // none yet: the first
        p.language = App().Resolve<engine::Localization>()->CurrentLanguage();
        const auto now = App().Resolve<engine::ITrustedClock>()->UtcNow();
        for (auto* e : game.AllOf<game::CUpgrade, game::CUpgradeLvl>().ToArray()) {
            const std::string id = e->Get<game::CUpgrade>()->GetValue()->_id.ToString();
            p.levels[id] = e->Get<game::CUpgradeLvl>(0);
            if (e->Has<game::CDelivery>()) {
                p.deliveries[id] = e->Get<game::CDelivery>(0);
                const auto* timer = e->Get<game::CGlobalTimer>();
                p.remain[id] = timer ? (timer->End - now).TotalSeconds() : 0.0;
            }
        }
        return p;
    }

    /// Taps the shop's row of `upgradeId` (the rows share one name, so the row is found by its title).
    bool TapShopRow(const std::string& upgradeId) {
        auto* content = host->GetWorld().Find(std::string(Shop) + "/Window/List/Viewport/Content");
        if (!content)
            return false;
        const std::string term = "ShopNames/Upgrades/" + upgradeId + "/Title";
        for (auto* child : content->GetTransform().Children()) {
            auto& row = child->Owner();
            auto* widget = row.GetComponent<game::UpgradeListItemWidget>();
            if (!row.ActiveSelf() || !widget || !widget->_name.Get() || widget->_name.Get()->Term() != term)
                continue;
            // A row below the list's visible part (the journeys' 1280x720, y up) is slid into view
            // first, as a finger would.
            for (int slides = 0; slides < 6 && host->ScreenPositionOf(row).y < 80; ++slides) {
                host->Drag({250, 180}, {250, 430});
                host->Step(30);
            }
            row.SetName("Row " + upgradeId);
            host->Tap(std::string(Shop) + "/Window/List/Viewport/Content/Row " + upgradeId);
            row.SetName("RowTemplate");
            return true;
        }
        return false;
    }

    /// Waits for the delivered popup and closes it, at the hub again.
    bool CloseDeliveredPopup() {
        if (!Until([&] { return Shown<game::DeliveredOrderScreen>(); }, 900))
            return false;
        // The close button works once the box has opened; a player taps again until it does.
        for (int tries = 0; tries < 10 && !Gone("UiRoot/DeliveredOrder"); ++tries) {
            host->Tap("UiRoot/DeliveredOrder/Window/Close");
            Until([&] { return Gone("UiRoot/DeliveredOrder"); }, 60);
        }
        return Until([&] { return Gone("UiRoot/DeliveredOrder") && Shown<game::LocationScreen>(); }, 600);
    }

    /// What a player sees of the object at `path`: the pictures drawn under it, in scene order.
    std::string Look(const std::string& path) {
        std::string look;
        std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& t) {
            if (!t.Owner().ActiveSelf())
                return;
            if (auto* r = t.Owner().GetComponent<engine::SpriteRenderer>(); r && r->Enabled() && r->sprite)
                look += r->sprite->name + " ";
            for (auto* child : t.Children())
                walk(*child);
        };
        if (auto* object = host->GetWorld().Find(path))
            walk(object->GetTransform());
        return look;
    }

    /// Writes what is drawn now into shots/ beside the content as journey_<name>.png.
    void Shot(const std::string& name) {
        const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
        std::filesystem::create_directories(shots);
        host->SaveScreenshot((shots / ("journey_" + name + ".png")).string());
    }
};

} // namespace play
