#include "framework/store/register_store_types.hpp"

#include "framework/store/purchase_server_validator.hpp"
#include "framework/store/purchases_manager.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

void RegisterStoreTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Framework");
    m.Class<PurchasesManager>("Framework.Store.PurchasesManager").Base<BaseManager>();
    m.Interface<IPurchaseServerValidator>("Framework.Store.IPurchaseServerValidator");
    m.Interface<IPurchaseFailure>("Framework.Store.IPurchaseFailure");
    m.Class<StorePurchaseFailure>("Framework.Store.StorePurchaseFailure").Implements<IPurchaseFailure>();
    m.Class<ExceptionPurchaseFailure>("Framework.Store.ExceptionPurchaseFailure")
        .Implements<IPurchaseFailure>();
    m.Class<ValidationPurchaseFailure>("Framework.Store.ValidationPurchaseFailure")
        .Implements<IPurchaseFailure>();
}

} // namespace framework
