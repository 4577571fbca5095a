// How analytics join the application and each location: the application binds the facade and the two
// reporters over the desktop back ends (a capped file each, in the data folder's "Analytics" folder)
// and starts them with the other static modules; each location binds the listener.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "runtime/di/inject.hpp"

#include <memory>

namespace game {

class AnalyticsService;

class GameAnalyticsModuleInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

class GameAnalyticsModuleInitializer final : public app::IModuleInitializer {
public:
    using Inject = runtime::di::Inject<std::shared_ptr<AnalyticsService>>;
    explicit GameAnalyticsModuleInitializer(std::shared_ptr<AnalyticsService> service)
        : _service(std::move(service)) {}
    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    std::shared_ptr<AnalyticsService> _service;
};

class GameAnalyticsDynamicModuleInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

} // namespace game
