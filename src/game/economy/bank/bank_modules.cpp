/*
 * Wires the bank into the type registry, two dependency containers and the location's system list.
 * The functions hold no state; they depend on being called in order. The bindings have to be in
 * place before RegisterBankSystems runs, because it resolves both systems at once.
 */
#include "game/economy/bank/bank_modules.hpp"

#include "app/modules/ecs_systems.hpp"
#include "engine/device/trusted_clock.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/bank/bank_items_controller.hpp"
#include "game/economy/bank/bank_systems.hpp"
#include "game/economy/bank/purchase_tracker.hpp"
#include "game/economy/bank/view_filters.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/monetization/api/offers_controller.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "runtime/di/container.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

void RegisterBankTypes(runtime::ModuleBuilder& m) {
    RegisterViewFilters(m);
    RegisterMonetizationPrices(m);
    RegisterLocationComponents(m);
}

void InstallBankBindings(runtime::di::Container& c) {
    c.Bind<PurchaseTracker, IPurchaseTracker>().AsSingle();
}

// Both systems take an IBankItemsController& through their constructors, so the controller has to
// be bound where they are resolved.
void InstallBankLocationBindings(runtime::di::Container& c) {
    c.Bind<BankItemsController, IBankItemsController>().AsSingle();
    c.Bind<BankItemsUpdateSystem>().AsSingle();
    c.Bind<BankItemsWithTimersSystem>().AsSingle();
}

void RegisterBankSystems(runtime::di::Container& c, app::IEcsSystems& systems) {
    // The update system stands before the timer system in the list, and the braces also resolve
    // them in that order.
    systems.Register(FeatureIds::LocationLogic,
                     {c.Resolve<BankItemsUpdateSystem>(), c.Resolve<BankItemsWithTimersSystem>()});
}

} // namespace game
