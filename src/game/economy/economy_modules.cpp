/*
 * Sets up the economy in two containers with different lifetimes and starts and stops its price
 * processors. The application container gets the finance processor and the typed processors it
 * routes to; the location container gets the notice queue, its controller and the player
 * initialization. A small publisher joins the two: it puts the location's controller into a holder
 * that the finance processor asks during each grant, so popups work without tying the processor to
 * one location.
 */
#include "game/economy/economy_modules.hpp"

#include "app/modules/ecs_systems.hpp"
#include "app/persistence/serialization_types.hpp"
#include "engine/text/localization.hpp"
#include "game/economy/api/register_economy_types.hpp"
#include "game/economy/bank/bank_modules.hpp"
#include "game/economy/bank_screen/register_bank_screen_types.hpp"
#include "game/economy/currency_processors.hpp"
#include "game/economy/finance_global_serializer.hpp"
#include "game/economy/finance_processor_impl.hpp"
#include "game/economy/player_initialize_system.hpp"
#include "game/economy/popups/reward_popups_module.hpp"
#include "game/economy/reward_notice_controller.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/api/game_data.hpp"

namespace game {

namespace di = runtime::di;

// The price and reward processors share two interfaces so that FinanceProcessor::Resolve can
// collect them with ResolveAll. Each must report its own ItemType, because registering a second
// processor for the same type throws.
void FinanceInstaller::Bind(di::Container& c) {
    c.Bind<FinanceProcessor, IFinanceProcessor>().AsSingle();
    InstallBankBindings(c);
    c.Bind<FinanceGlobalSerializer, app::IProfileSegmentSerializer>().AsSingle();
    c.Bind<FreePriceProcessor, IPriceProcessor>().AsSingle();
    c.Bind<HardCurrencyPriceProcessor, IPriceProcessor>().AsSingle();
    c.Bind<HardCurrencyRewardProcessor, IRewardProcessor>().AsSingle();
    c.Bind<SoftCurrencyPriceProcessor, IPriceProcessor>().AsSingle();
    c.Bind<SoftCurrencyRewardProcessor, IRewardProcessor>().AsSingle();
    c.Bind<GameResourcePriceProcessor, IPriceProcessor>().AsSingle();
    c.Bind<GameResourceRewardProcessor, IRewardProcessor>().AsSingle();
    c.Bind<EmptyRewardProcessor, IRewardProcessor>().AsSingle();
}

// Reaches only processors already in the registry, so FinanceProcessor::Resolve or Register has to
// run first.
runtime::Task<> FinanceInitializer::InitializeAsync() {
    _finance->Initialize();
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> FinanceInitializer::ShutdownAsync() {
    _finance->Shutdown();
    return runtime::Task<>::CompletedTask();
}

// The container passed in must be able to resolve PlayerInitializeSystem, which
// FinanceDynamicInstaller binds and FinanceInstaller does not.
void FinanceEcsRegistrator::RegisterEcsSystems(di::Container& container, app::IEcsSystems& systems) {
    systems.Register(FeatureIds::LocationLogic, {container.Resolve<PlayerInitializeSystem>()});
    RegisterBankSystems(container, systems);
}

namespace {

/// Puts the location's notice controller into the application's holder once the location's container
/// is finished, and takes it out again when that container is disposed.
class NoticeControllerPublisher final : public di::IInitializable, public di::IDisposable {
public:
    using Inject = di::Inject<di::WeakRef<IRewardNoticeController>, std::shared_ptr<IRewardNoticeController>>;
    NoticeControllerPublisher(di::WeakRef<IRewardNoticeController> holder,
                              std::shared_ptr<IRewardNoticeController> controller)
        : _holder(std::move(holder))
        , _controller(std::move(controller)) {}
    void Initialize() override { _holder.Set(_controller); }
    // Clears the holder only while it still names this controller. If location B publishes its
    // controller before location A is disposed, A's Dispose finds B's pointer and leaves it in
    // place.
    void Dispose() override {
        if (_holder.Get() == _controller.get())
            _holder.Clear();
    }

private:
    di::WeakRef<IRewardNoticeController> _holder;
    // Shared ownership keeps the controller alive until Dispose has compared its address with the
    // holder's.
    std::shared_ptr<IRewardNoticeController> _controller;
};

} // namespace

void FinanceDynamicInstaller::Bind(di::Container& c) {
    c.Bind<RewardNoticeQueue, INoticeQueue>().AsSingle();
    c.Bind<RewardNoticeController, IRewardNoticeController>().AsSingle();
    c.Bind<NoticeControllerPublisher>().AsSingle();
    c.Bind<PlayerInitializeSystem>().AsSingle();
    InstallRewardPopupBindings(c);
    InstallBankLocationBindings(c);
    InstallBankScreenBindings(c);
}

} // namespace game
