/*
 * Wires the customer classes into a container and routes two mission signals to them.
 * `InstallCustomerBindings` has to come first, because `BindCustomerSignals` resolves processors
 * that it binds.
 */
#include "game/mission/customers/register_customer_types.hpp"

#include "game/economy/api/finance_processor.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/customers/customer_action_processor.hpp"
#include "game/mission/customers/customer_commands.hpp"
#include "game/mission/customers/customers_system.hpp"
#include "game/mission/customers/order_generation_controller.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/di/container.hpp"
#include "runtime/di/signal_bus.hpp"

namespace game {

void InstallCustomerBindings(runtime::di::Container& c) {
    // Single bindings let the signal handlers and the command side work with the same processor
    // object.
    c.Bind<OrderGenerationController, IOrderGenerationController>().AsSingle();
    c.Bind<CustomerActionProcessor, IActionProcessor>().AsSingle();
    // Two processors are bound to `ICommandProcessor`, so code that needs a particular one
    // resolves it by its class, as `BindCustomerSignals` does.
    c.Bind<GenerateCustomerCommandProcessor, ICommandProcessor>().AsSingle();
    c.Bind<PaymentCommandProcessor, ICommandProcessor>().AsSingle();
    c.Bind<CustomersSystem>().AsSingle();
}

void BindCustomerSignals(MissionSignalHandlers& handlers, runtime::di::Container& c) {
    // The lambda copies this handle because it is called after the function has returned, when a
    // reference to the local would dangle.
    auto customers = c.Resolve<GenerateCustomerCommandProcessor>();
    handlers.Bind<CustomerGeneratedSignal>(
        [customers](const CustomerGeneratedSignal& s) { customers->OnCustomerGenerated(s); });
    auto payments = c.Resolve<PaymentCommandProcessor>();
    handlers.Bind<OrderPaidSignal>([payments](const OrderPaidSignal& s) { payments->OnOrderPaid(s); });
}

} // namespace game
