/*
 * Registers the configuration record's members, teaches the asset system to build the holder from
 * JSON, and copies the record out for start-up. The loader has to be registered before
 * `LoadClientConfig` runs, since that call asks the asset system for a holder by type.
 */
#include "game/shell/startup/client_config_holder.hpp"

#include "engine/assets/asset_system.hpp"
#include "runtime/errors.hpp"
#include "runtime/json/serializer.hpp"
#include "runtime/types/type_registry.hpp"

#include <memory>
#include <string>

namespace game {

void RegisterClientConfigTypes(runtime::ModuleBuilder& m) {
    m.Struct<ClientConfig>("Game.ClientConfig")
        .Field("EmptySceneName", &ClientConfig::EmptySceneName)
        .Field("InitializeSceneName", &ClientConfig::InitializeSceneName)
        .Field("UISceneName", &ClientConfig::UISceneName)
        .Field("LicenseUrl", &ClientConfig::LicenseUrl)
        .Field("PrivacyUrl", &ClientConfig::PrivacyUrl)
        .Field("SupportEMail", &ClientConfig::SupportEMail)
        .Field("_rateUrlOther", &ClientConfig::_rateUrlOther)
        .Field("_rateUrlAndroid", &ClientConfig::_rateUrlAndroid)
        .Field("ConfInfoUrl", &ClientConfig::ConfInfoUrl)
        .Field("PlayerMaxCapacity", &ClientConfig::PlayerMaxCapacity)
        .Field("DefCustomerCd", &ClientConfig::DefCustomerCd)
        .Field("DefaultAnimTime", &ClientConfig::DefaultAnimTime)
        .Field("ProdClueInactiveTimerSec", &ClientConfig::ProdClueInactiveTimerSec)
        .Field("PaymentPendingClueTimerSec", &ClientConfig::PaymentPendingClueTimerSec)
        .Field("LocationInactiveClueTimer", &ClientConfig::LocationInactiveClueTimer)
        .Field("ClueLifetimeSec", &ClientConfig::ClueLifetimeSec)
        .Field("ClueLocations", &ClientConfig::ClueLocations);
    m.Struct<ClientConfigHolder>("Game.ClientConfigHolder").Field("Item", &ClientConfigHolder::Item);
}

void RegisterClientConfigLoader(engine::AssetSystem& assets) {
    assets.RegisterLoader<ClientConfigHolder>(
        std::string(ClientConfigHolder::AssetType), [](const engine::AssetSource& source) {
            // The holder starts with the record's defaults and `Populate` overwrites only what the
            // document names: {"Item": {"PlayerMaxCapacity": 3}} raises the capacity from 2 to 3
            // and leaves `DefaultAnimTime` at 2.
            auto holder = std::make_shared<ClientConfigHolder>();
            try {
                const auto document = runtime::json::Parse(source.Read());
                // A bare array or number is valid JSON, so `Parse` lets it through; throwing
                // inside the try gives this failure the asset's address too.
                if (!document.IsObject())
                    throw runtime::FormatException("the document must be an object");
                runtime::json::JsonSerializer().Populate(document, *holder);
            } catch (const std::exception& e) {
                throw runtime::FormatException(source.Entry().address + ": " + e.what());
            }
            return holder;
        });
}

ClientConfig LoadClientConfig(engine::AssetSystem& assets) {
    auto loaded = assets.Load<ClientConfigHolder>(ClientConfigHolder::AssetName);
    // Copied by value before the handle is released, so the caller's configuration doesn't depend
    // on the asset staying loaded.
    ClientConfig config = loaded.asset->Item;
    assets.Release(loaded.handle);
    return config;
}

} // namespace game
