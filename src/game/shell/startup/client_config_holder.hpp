// The content asset that carries the game's `ClientConfig`, so that designers set links, hint timers
// and the carrying capacity in the content instead of the code. Its JSON is {"Item": {...}}; members
// the asset leaves out keep the record's defaults.
#pragma once

#include "game/shell/startup/client_config.hpp"

#include <string_view>

namespace engine {
class AssetSystem;
}

namespace runtime {
class ModuleBuilder;
}

namespace game {

struct ClientConfigHolder {
    static constexpr std::string_view AssetName = "ClientConfigHolder";
    static constexpr std::string_view AssetType = "clientconfig";

    ClientConfig Item;
};

/// `ClientConfig` and its holder, with the members in the order the record declares them.
void RegisterClientConfigTypes(runtime::ModuleBuilder& m);
/// Lets `assets` read the holder from its JSON; a document that is not an object, or a member of the
/// wrong kind, is a `FormatException` naming the asset.
void RegisterClientConfigLoader(engine::AssetSystem& assets);
/// The configuration of the content's holder; its load failure propagates.
ClientConfig LoadClientConfig(engine::AssetSystem& assets);

} // namespace game
