// The economy's modules: the application bindings, the start and stop of the price processors, the
// location's logic systems, and the location bindings that publish the popup queue to the finance
// processor for as long as the location lives.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "game/economy/api/reward_notice.hpp"
#include "runtime/di/container.hpp"

#include <memory>

namespace game {

class FinanceProcessor;

/// Static: the finance processor, the purchase tracker, the save serializer and the eight currency and
/// resource processors.
class FinanceInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

/// Static: initializes every registered price processor at start-up and shuts them down at the end.
class FinanceInitializer final : public app::IModuleInitializer {
public:
    using Inject = runtime::di::Inject<std::shared_ptr<FinanceProcessor>>;
    explicit FinanceInitializer(std::shared_ptr<FinanceProcessor> finance)
        : _finance(std::move(finance)) {}
    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    std::shared_ptr<FinanceProcessor> _finance;
};

/// Static: puts the player initialization into "Location.Logic".
class FinanceEcsRegistrator final : public app::IEcsModuleRegistrator {
public:
    void RegisterEcsSystems(runtime::di::Container& container, app::IEcsSystems& systems) override;
};

/// Dynamic: the location's popup queue and controller, the bank's items and the bank and item info
/// screens; fills the application's notice holder once the location's container is finished and
/// empties it when that container is disposed.
class FinanceDynamicInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

} // namespace game
