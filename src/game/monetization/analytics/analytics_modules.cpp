/*
 * Wires the analytics objects into the dependency container. The application installer binds two
 * file-backed SDKs, a reporter over each, and the service that receives the reporters as a list;
 * the factories run on resolve, so resolving the service pulls in the reporters and through them
 * the SDKs. The initializer then starts the service, and the dynamic installer adds the
 * controller. Several objects are handed over as raw pointers or references, so the container's
 * objects must outlive the service and the SDKs.
 */
#include "game/monetization/analytics/analytics_modules.hpp"

#include "app/persistence/build_version.hpp"
#include "app/persistence/file_storage_location.hpp"
#include "engine/app/application.hpp"
#include "engine/device/app_lifecycle.hpp"
#include "engine/device/preferences.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/scene/world.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/monetization/analytics/analytics_controller.hpp"
#include "game/monetization/analytics/analytics_facade.hpp"
#include "game/monetization/analytics/analytics_reporters.hpp"
#include "game/monetization/analytics/desktop_analytics_sdks.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/di/container.hpp"

#include <filesystem>

namespace game {

namespace di = runtime::di;

namespace {

/// "<data folder>/Analytics/<name>", or empty (no file) when the container knows no data folder.
std::string AnalyticsFile(di::Container& k, const char* name) {
    // An absent storage service is allowed: the SDK still gets built, with an empty path.
    auto storage = k.TryResolve<app::FileStorageLocation>();
    if (!storage || storage->Options().SavesDirectory().empty())
        return {};
    // The Analytics folder sits beside the saves folder, not inside it: "data/Saves" gives
    // "data/Analytics/metrics.log". This relies on a path without a trailing separator, as
    // parent_path of "data/Saves/" is "data/Saves".
    const std::filesystem::path saves(storage->Options().SavesDirectory());
    return (saves.parent_path() / "Analytics" / name).string();
}

} // namespace

void GameAnalyticsModuleInstaller::Bind(di::Container& c) {
    c.Bind<IAttributionSdk>()
        .FromMethod([](di::Container& k) -> std::shared_ptr<IAttributionSdk> {
            // The clock is passed as a raw pointer, so the SDK takes no share in owning it.
            return std::make_shared<FileAttributionSdk>(AnalyticsFile(k, "attribution.log"),
                                                        k.Resolve<engine::ITrustedClock>().get());
        })
        .AsSingle();
    c.Bind<IMetricsSdk>()
        .FromMethod([](di::Container& k) -> std::shared_ptr<IMetricsSdk> {
            return std::make_shared<FileMetricsSdk>(AnalyticsFile(k, "metrics.log"),
                                                    k.Resolve<engine::ITrustedClock>().get());
        })
        .AsSingle();
    // The attribution reporter first: reports reach the back ends in binding order.
    c.Bind<AnalyticsReporterAttribution, IAnalyticsReporter>()
        .FromMethod([](di::Container& k) {
            return std::make_shared<AnalyticsReporterAttribution>(k.Resolve<IAttributionSdk>(),
                                                                  *k.Resolve<engine::IPreferences>());
        })
        .AsSingle();
    c.Bind<AnalyticsReporterMetrics, IAnalyticsReporter>()
        .FromMethod([](di::Container& k) {
            // The version is read once, when the reporter is built; if the version service is not
            // initialized by then, the reporter keeps an empty version.
            auto reporter = std::make_shared<AnalyticsReporterMetrics>(
                k.Resolve<IMetricsSdk>(),
                app::VersionService::IsInitialized() ? app::VersionService::VersionString() : std::string());
            // Without an application object the reporter still works, but pause and quit do not
            // reach it.
            if (auto application = k.TryResolve<engine::Application>())
                reporter->FollowLifecycle(application->Lifecycle());
            return reporter;
        })
        .AsSingle();
    c.Bind<AnalyticsService, IAnalyticsService>()
        .FromMethod([](di::Container& k) {
            // World and application are optional here, while the services fetched with Resolve are
            // required.
            auto world = k.TryResolve<engine::World>();
            auto application = k.TryResolve<engine::Application>();
            engine::World* worldPtr = world.get();
            // The fields are filled by position, so this order must match the declaration of
            // Services. Both time sources are functions, read anew on each call, and give 0.0 when
            // there is no world; the first follows scaled game time and the second unscaled time.
            AnalyticsService::Services services{
                *k.Resolve<GameContext>(),
                k.ResolveAll<IAnalyticsReporter>(),
                *k.Resolve<engine::ITrustedClock>(),
                *k.Resolve<engine::IPreferences>(),
                k.TryResolve<ILocationsService>().get(),
                [worldPtr] { return worldPtr ? worldPtr->GetTime().time : 0.0; },
                [worldPtr] { return worldPtr ? worldPtr->GetTime().unscaledTime : 0.0; },
                worldPtr,
                application ? &application->Lifecycle() : nullptr};
            return std::make_shared<AnalyticsService>(std::move(services));
        })
        .AsSingle();
}

// The work is done before the task is returned, so an exception from Initialize leaves this call
// directly instead of arriving through the task.
runtime::Task<> GameAnalyticsModuleInitializer::InitializeAsync() {
    _service->Initialize();
    return runtime::Task<>::CompletedTask();
}

// There is nothing to stop here: the metrics session is ended by the reporter's own quit
// subscription.
runtime::Task<> GameAnalyticsModuleInitializer::ShutdownAsync() {
    return runtime::Task<>::CompletedTask();
}

// The controller is bound as eager, unlike the application's bindings above, and collects its own
// dependencies from the container given to the factory.
void GameAnalyticsDynamicModuleInstaller::Bind(di::Container& c) {
    c.Bind<AnalyticsController, IAnalyticsController>()
        .FromMethod([](di::Container& k) { return AnalyticsController::FromContainer(k); })
        .AsEager();
}

} // namespace game
