/*
 * Registers the two abstract offer bases with the type registry, each carrying a default abstract
 * converter typed on that same base, because values held through either interface are of concrete
 * classes registered elsewhere.
 */
#include "game/monetization/api/offer_models.hpp"

#include "foundation/json/abstract_converter.hpp"
#include "runtime/json/converter.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterOfferContracts(runtime::ModuleBuilder& module) {
    module.Interface<IOfferModel>("Game.Monetization.IOfferModel")
        .Attr<runtime::json::JsonConverterAttribute>(
            std::make_shared<foundation::DefaultAbstractConverter<IOfferModel>>());
    module.Interface<IOfferWindowModel>("Game.Monetization.IOfferWindowModel")
        .Attr<runtime::json::JsonConverterAttribute>(
            std::make_shared<foundation::DefaultAbstractConverter<IOfferWindowModel>>());
}

} // namespace game
