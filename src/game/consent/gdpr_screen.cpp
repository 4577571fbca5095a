/*
 * Connects the consent view's buttons to their effects while the screen is up. `ShowAsync` sets
 * the actions before the view appears, and `HideAsync` removes them again.
 */
#include "game/consent/gdpr_screen.hpp"

#include "engine/device/links.hpp"
#include "game/consent/gdpr_view.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/startup/client_config.hpp"

namespace game {

GDPRMediator::GDPRMediator(GDPRView& view, GameContext& game, const ClientConfig& config,
                           engine::ILinkOpener& links, std::function<void()> quit)
    : _view(&view)
    , _game(game)
    , _config(config)
    , _links(links)
    , _quit(std::move(quit)) {}

runtime::Task<> GDPRMediator::ShowAsync(std::function<void()> onClose) {
    GDPRView& view = *_view;
    view.ClickPrivacyPolicy = [this] { _links.OpenUrl(_config.PrivacyUrl); };
    view.ClickLicenseAgreement = [this] { _links.OpenUrl(_config.LicenseUrl); };
    view.AcceptClick = [this, onClose = std::move(onClose)] {
        // Consent is stored before the close callback, so code that continues after the closing
        // already finds it.
        _game.Add<CGDPRApplied>(true);
        if (onClose)
            onClose();
    };
    view.SetCloseClick([this] {
        // Calls a copy, and does nothing when no quit action was given.
        if (auto quit = _quit)
            quit();
    });
    return view.ShowAsync(ui::UIShowFlags::BringToFront);
}

runtime::Task<> GDPRMediator::HideAsync() {
    GDPRView& view = *_view;
    // Cleared before hiding starts, so clicks while the view is still disappearing have no effect.
    view.ClickPrivacyPolicy = nullptr;
    view.ClickLicenseAgreement = nullptr;
    view.AcceptClick = nullptr;
    view.SetCloseClick({});
    return view.HideAsync(ui::UIHideFlags::None);
}

} // namespace game
