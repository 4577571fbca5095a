/*
 * Declares to the type registry the component that marks granted transactions, the profile record
 * that stores them and the types of the store panel.
 */
#include "app/persistence/profile_type_keys.hpp"
#include "game/monetization/purchases/granted_purchases.hpp"
#include "game/monetization/purchases/purchases_module.hpp"
#include "game/monetization/register_monetization_types.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterPurchaseTypes(runtime::ModuleBuilder& m) {
    ecs::DeclareComponent<CGrantedTransactions>(m, "Game.Monetization.CGrantedTransactions").Attr<GameCtx>();
    using D = InappPurchasesData;
    // Record and field are registered under these strings, not under their C++ names.
    app::RegisterProfileRecord<D>(m, "Serialization.InappPurchasesData")
        .Field("GrantedTransactions", &D::GrantedTransactions);
    RegisterStorePanelTypes(m);
}

} // namespace game
