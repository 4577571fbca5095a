/*
 * Wires up the consent feature. The application container gets the consent gate and the tracking
 * step; a location's container gets the mediator, the screen and a publisher. Building the
 * publisher resolves the screen, which resolves the mediator, which looks up the `GDPRView`, so
 * the interface scene must be loaded by then. The publisher then makes the screen known to the
 * screen manager, through which `GDPRController` shows it.
 */
#include "game/consent/consent_module.hpp"

#include "engine/app/application.hpp"
#include "engine/device/links.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "game/consent/api/install_consent_screen.hpp"
#include "game/consent/gdpr_controller.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/consent/gdpr_view.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/startup/client_config.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

namespace {
// Lists the location's consent screen with the application's screen manager once the container is
// finished; the screen leaves the list again when the container disposes it.
class GDPRScreenPublisher final : public runtime::di::IInitializable {
public:
    using Inject = runtime::di::Inject<ui::IScreenManager&, std::shared_ptr<GDPRScreen>>;
    GDPRScreenPublisher(ui::IScreenManager& manager, std::shared_ptr<GDPRScreen> screen)
        : _manager(manager)
        , _screen(std::move(screen)) {}
    void Initialize() override {
        // The screen gets its manager before it is registered, so the manager never lists a screen
        // that lacks one.
        _screen->SetScreenManager(_manager);
        _manager.Register(_screen);
    }

private:
    ui::IScreenManager& _manager;
    std::shared_ptr<GDPRScreen> _screen;
};
} // namespace

void InstallConsentScreenBindings(runtime::di::Container& container) {
    container.Bind<GDPRMediator>()
        .FromMethod([](runtime::di::Container& c) {
            // Runs on resolve, not when the binding is made. If the scenes hold several consent
            // views, the first one found is used.
            auto views = c.Resolve<engine::World>()->FindObjectsOfType<GDPRView>(true);
            if (views.empty())
                throw runtime::InvalidOperationException("No consent view in the loaded scenes");
            auto app = c.Resolve<engine::Application>();
            // The mediator stores the context, configuration and link opener as plain references,
            // while the quit action captures its own copy of `app`.
            return std::make_shared<GDPRMediator>(*views.front(), *c.Resolve<GameContext>(),
                                                  *c.Resolve<ClientConfig>(),
                                                  *c.Resolve<engine::ILinkOpener>(), [app] { app->Quit(); });
        })
        .AsSingle();
    container.Bind<GDPRScreen, ui::IUIScreenBase>().AsSingle();
    container.Bind<GDPRScreenPublisher>().AsSingle();
}

void InstallConsentBindings(runtime::di::Container& container) {
    container.Bind<GDPRController, IGDPRController>().AsSingle();
    container.Bind<TrackingAuthorizationController, ITrackingAuthorization>().AsSingle();
}

void RegisterConsentTypes(runtime::ModuleBuilder& m) {
    // `GDPRView::Awake` subscribes to all three buttons without a null check, so each field must
    // be set before then.
    m.Class<GDPRView>("Game.Consent.GDPRView")
        .Base<ui::UIPopupView>()
        .Field("_acceptButton", &GDPRView::_acceptButton)
        .Field("_privacyPolicyButton", &GDPRView::_privacyPolicyButton)
        .Field("_licenseAgreementButton", &GDPRView::_licenseAgreementButton);
    m.Class<GDPRScreen>("Game.Consent.GDPRScreen");
}

} // namespace game
