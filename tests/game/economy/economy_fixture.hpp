// The game's contexts over a test registry holding the shell's and the economy's types, a finance
// processor with the economy's eight processors, and a configuration database with two bank items.
#pragma once

#include "app/configdb/context_builder.hpp"
#include "app/configdb/db_collection.hpp"
#include "app/configdb/db_types.hpp"
#include "app/modules/module_types.hpp"
#include "app/persistence/register_persistence_types.hpp"
#include "ecs/ecs.hpp"
#include "foundation/register_types.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/register_economy_types.hpp"
#include "game/economy/currency_processors.hpp"
#include "game/economy/finance_processor_impl.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/register_types.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/api/shell_model_types.hpp"
#include "game/shell/game_data.hpp"
#include "game/tutorial/tutorial_module.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/register_types.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace economy_test {

/// The layers below the game, the shell, the game-wide components and the economy; returns the game's
/// module for further registrations.
inline runtime::ModuleBuilder RegisterEconomyTestTypes(runtime::TypeRegistry& registry) {
    // Goes from the lowest layer up, with the game's own types last, so that a layer is registered
    // after those it builds on.
    runtime::RegisterTypes(registry);
    foundation::RegisterTypes(registry);
    app::RegisterPersistenceTypes(registry);
    ecs::RegisterTypes(registry);
    game::RegisterShellTypes(registry);
    {
        auto a = registry.Module("App.ConfigDb");
        app::RegisterDbTypes(a);
        app::RegisterModuleTypes(a);
    }
    auto m = registry.Module("Game");
    game::RegisterFinanceContracts(m);
    game::RegisterShellModelTypes(m);
    game::RegisterSaveComponents(m);
    game::RegisterTutorialComponents(m);
    game::RegisterEconomyTypes(m);
    // The same builder the economy's types went into, so a caller can add its own to the "Game"
    // module without opening it again.
    return m;
}

// Builds in order of dependence: types, contexts, container, finance processor and finally the
// database. The destructor takes apart in reverse what refers to something else. A derived fixture
// can use all of it in its own constructor.
class EconomyTest : public ::testing::Test {
protected:
    /// `more` registers further types before the contexts are made (their components need that).
    using RegisterMore = void (*)(runtime::TypeRegistry& registry, runtime::ModuleBuilder& game);
    explicit EconomyTest(RegisterMore more = nullptr) {
        auto game = RegisterEconomyTestTypes(*registry);
        // Null means that no further types are needed.
        if (more)
            more(*registry, game);
        contexts = std::make_unique<game::EcsContexts>();

        // Bound by instance: the processors work on the fixture's own contexts, so a test sees
        // their effects through Game().
        container.Bind<game::IEcsContexts>().FromInstance(*contexts);
        // Each processor is bound both as its own class and as the shared interface, through which
        // several of them can be found together. All eight bindings have to be in place before the
        // finance processor resolves from the container.
        container.Bind<game::FreePriceProcessor, game::IPriceProcessor>().AsSingle();
        container.Bind<game::SoftCurrencyPriceProcessor, game::IPriceProcessor>().AsSingle();
        container.Bind<game::HardCurrencyPriceProcessor, game::IPriceProcessor>().AsSingle();
        container.Bind<game::GameResourcePriceProcessor, game::IPriceProcessor>().AsSingle();
        container.Bind<game::EmptyRewardProcessor, game::IRewardProcessor>().AsSingle();
        container.Bind<game::SoftCurrencyRewardProcessor, game::IRewardProcessor>().AsSingle();
        container.Bind<game::HardCurrencyRewardProcessor, game::IRewardProcessor>().AsSingle();
        container.Bind<game::GameResourceRewardProcessor, game::IRewardProcessor>().AsSingle();
        // `notices` is left empty, so rewards are processed with no notice controller behind them.
        finance = std::make_shared<game::FinanceProcessor>(notices);
        // Resolving comes before Initialize, which needs the processors to be known.
        finance->Resolve(container);
        finance->Initialize();

        auto player = std::make_shared<game::PlayerModel>();
        // These amounts live in the database model. Nothing here copies them into the game
        // context, so a test that needs balances sets them itself.
        player->Soft = 100;
        player->Hard = 5;
        // The items have nothing but an id; a test adds the price, reward or filters it needs
        // through the pointers kept in `bank`.
        for (const char* id : {"Bank01", "Bank02"}) {
            auto item = std::make_shared<game::BankItemModel>();
            item->_id = app::DbEntityId(id);
            bank.push_back(item);
        }
        app::MemoryCtxBuilder builder(
            {app::DbCollection::Of(bank), app::DbCollection::Of<game::PlayerModel>({player})});
        // The result is read at once, with no scheduler running, so the build has to finish
        // without waiting for a frame.
        data.Context = builder.BuildAsync(nullptr).Result();
    }
    // The container goes first, as it holds processors bound to the contexts. The contexts follow
    // after the finance processor, and the shared ECS instance goes last, so the next test starts
    // empty.
    ~EconomyTest() override {
        container.Dispose();
        finance.reset();
        contexts.reset();
        ecs::Contexts::DestroyInstance();
    }

    game::GameContext& Game() { return contexts->Game(); }

    // Declared first, so it is in place before the other members are built and still there when
    // they are destroyed.
    runtime::LogCapture log;
    // Must stay above the contexts, so that the registered types outlive the components made from
    // them.
    runtime::ScopedTypeRegistry registry;
    std::unique_ptr<game::EcsContexts> contexts;
    runtime::di::Container container;
    runtime::di::WeakRef<game::IRewardNoticeController> notices;
    std::shared_ptr<game::FinanceProcessor> finance;
    std::vector<std::shared_ptr<game::BankItemModel>> bank;
    game::GameData data;
};

} // namespace economy_test
