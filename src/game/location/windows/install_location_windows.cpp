/*
 * Binds the popup windows of the location in the container, one block per window with its view,
 * its mediator and its screen. A block goes on only when BindView returns true, so a window whose
 * view can't be bound is left out and the others are still installed. Mediators that can do
 * without some services are built by factory functions, which pass null or put a default in place
 * of what the container lacks.
 */
#include "game/location/windows/install_location_windows.hpp"

#include "app/assets/asset_provider.hpp"
#include "app/persistence/build_version.hpp"
#include "app/persistence/file_storage_location.hpp"
#include "app/persistence/player_profile_service.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/links.hpp"
#include "engine/device/preferences.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/systems/location_animation.hpp"
#include "game/location/windows/boosters_info_window.hpp"
#include "game/location/windows/briefing_window.hpp"
#include "game/location/windows/buy_hearts_window.hpp"
#include "game/location/windows/change_location_window.hpp"
#include "game/location/windows/settings_window.hpp"
#include "game/monetization/api/inapp_controller.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/loaded_views.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/sound_service.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/shell/states/game_state.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

namespace di = runtime::di;

namespace {

template <typename T>
bool BindView(di::Container& c, const char* name) {
    return BindLoadedView<T>(c, "[Location]", name);
}

/// The save file the support mail attaches: the newest one this build can read.
std::string SaveFilePath(const std::shared_ptr<app::FileStorageLocation>& location) {
    // No failure leaves this function: a missing location and a lookup that throws both give an
    // empty path, so the settings window needs no handling of its own.
    try {
        if (!location)
            return {};
        return location->GetFileNameForRead(app::PlayerProfileService::ProfileFileName,
                                            app::VersionHandling::Automatic);
    } catch (const std::exception& e) {
        runtime::Log::Warning(std::string("[Settings] No save file to attach: ") + e.what());
        return {};
    }
}

} // namespace

void InstallLocationWindowBindings(di::Container& c) {
    if (BindView<BoostersInfoView>(c, "boosters info view")) {
        c.Bind<BoostersInfoMediator>().AsSingle();
        c.Bind<BoostersInfoScreen, ui::IUIScreenBase>().AsEager();
    }
    if (BindView<BuyHeartsView>(c, "buy-hearts view")) {
        // Needs no factory, because BuyHeartsMediator lists its constructor arguments in its
        // Inject alias and all of them are required.
        c.Bind<BuyHeartsMediator>().AsSingle();
        c.Bind<BuyHeartsScreen, ui::IUIScreenBase>().AsEager();
    }
    if (BindView<BeforeMissionBriefingView>(c, "briefing view")) {
        // An entry bound before this call is kept, and the default fills in only when there is
        // none. It has to be settled here, as the factory below resolves IMissionEntry without a
        // fallback.
        if (!c.TryResolve<IMissionEntry>())
            c.Bind<GameStateMissionEntry, IMissionEntry>().AsSingle();
        c.Bind<BeforeMissionBriefingMediator, ITutorialView>()
            .FromMethod([](di::Container& k) {
                // TryResolve marks what the window can do without; a missing service reaches the
                // mediator as a null pointer. Services holds plain references and pointers, so the
                // container's instances must outlive the mediator.
                auto texts = k.TryResolve<engine::Localization>();
                auto logic = k.TryResolve<LogicConfig>();
                return std::make_shared<BeforeMissionBriefingMediator>(
                    BeforeMissionBriefingMediator::Services{
                        *k.Resolve<BeforeMissionBriefingView>(), *k.Resolve<IMissionEntry>(),
                        *k.Resolve<IGameData>(), *k.Resolve<IEcsContexts>(),
                        *k.Resolve<app::IAssetProvider>(), *k.Resolve<ui::IScreenManager>(),
                        *k.Resolve<ILocationsService>(), *k.Resolve<IFinanceProcessor>(), logic.get(),
                        texts.get(), k.TryResolve<ILocationAnimationController>().get()});
            })
            .AsSingle();
        c.Bind<BeforeMissionBriefingScreen, ui::IUIScreenBase>().AsEager();
    }
    if (BindView<SettingsView>(c, "settings view")) {
        c.Bind<SettingsMediator>()
            .FromMethod([](di::Container& k) {
                auto device = k.TryResolve<engine::IDevice>();
                auto links = k.TryResolve<engine::ILinkOpener>();
                // This default belongs to nobody but the local pointer, which is why the holder
                // below has to keep it.
                if (!links)
                    links = std::make_shared<engine::SdlLinkOpener>();
                auto mail = k.TryResolve<engine::IMailComposer>();
                // Null when no storage location is bound or it is of another kind. The composer
                // then works in the current directory, and SaveFilePath returns an empty path.
                auto storage = std::dynamic_pointer_cast<app::FileStorageLocation>(
                    k.TryResolve<app::IStorageLocation>());
                // Has to follow the choice of the link opener, because the composer is given a
                // reference to it.
                if (!mail)
                    mail = std::make_shared<engine::MailtoComposer>(
                        storage ? storage->Options().SavesDirectory() : std::string("."), *links);
                ReportingIds ids;
                // Without a device the id stays as ReportingIds initialises it.
                if (device)
                    ids.AnalyticsUserId = device->DeviceId();
                auto texts = k.TryResolve<engine::Localization>();
                auto preferences = k.TryResolve<engine::IPreferences>();
                // The save file is passed as a function, so its path is looked up when it is asked
                // for and not fixed when the window is built.
                auto mediator = std::make_shared<SettingsMediator>(SettingsMediator::Services{
                    *k.Resolve<SettingsView>(), *k.Resolve<ClientConfig>(), *k.Resolve<ISoundService>(),
                    *k.Resolve<ILocationsService>(), *links, mail.get(), texts.get(), preferences.get(),
                    device.get(), ids, [storage] { return SaveFilePath(storage); },
                    k.TryResolve<IInAppController>().get()});
                // The mediator keeps the opener and composer it was given.
                struct Holder {
                    // The order matters: members are destroyed from last to first, so the mediator
                    // goes before the composer and the composer before the opener it refers to.
                    std::shared_ptr<engine::ILinkOpener> links;
                    std::shared_ptr<engine::IMailComposer> mail;
                    std::shared_ptr<SettingsMediator> mediator;
                };
                auto holder = std::make_shared<Holder>(Holder{links, mail, mediator});
                // This pointer aims at the mediator but shares ownership of the holder, so all
                // three objects live until the last copy of it is gone.
                return std::shared_ptr<SettingsMediator>(holder, holder->mediator.get());
            })
            .AsSingle();
        c.Bind<SettingsScreen, ui::IUIScreenBase>().AsEager();
    }
    if (BindView<ChangeLocationView>(c, "change-location view")) {
        // One instance serves all three types. Ticks and tutorial requests must reach the same
        // mediator that the screen shows, since the rows are kept in its _items.
        c.Bind<ChangeLocationMediator, ITutorialView, di::ITickable>()
            .FromMethod([](di::Container& k) {
                // The only optional service here; without it the mediator shows terms untranslated
                // and leaves out the time left.
                auto texts = k.TryResolve<engine::Localization>();
                return std::make_shared<ChangeLocationMediator>(ChangeLocationMediator::Services{
                    *k.Resolve<ChangeLocationView>(), *k.Resolve<ILocationsService>(),
                    *k.Resolve<app::IAssetProvider>(), *k.Resolve<IGameData>(), *k.Resolve<IEcsContexts>(),
                    *k.Resolve<engine::ITrustedClock>(), *k.Resolve<IFinanceProcessor>(), texts.get()});
            })
            .AsSingle();
        c.Bind<ChangeLocationScreen, ui::IUIScreenBase>().AsEager();
    }
}

} // namespace game
