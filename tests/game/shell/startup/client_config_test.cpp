// The client configuration comes from the content's holder asset.
#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "game/shell/startup/client_config_holder.hpp"
#include "main/catalogue.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"
#include "test_paths.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace game {
namespace {

// Reads the holder from the source tree, so the first test below checks the values that ship with
// the game. A file that can't be opened raises no error here; the text simply comes back empty.
std::string ShippedHolder() {
    std::ifstream in(std::string(PETAL_SOURCE_DIR) + "/content/config/client_config.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sends a document through the asset system instead of parsing it directly, so errors pass through
// the same layers as in a real load. The path given to the memory files must match the manifest's
// "file" entry, or the address leads to nothing.
ClientConfig Load(std::string document) {
    runtime::ScopedTypeRegistry registry;
    petal::RegisterAllTypes(*registry);
    engine::MemoryFileAccess files;
    files.Add("config/client_config.json", std::move(document));
    engine::AssetSystem system(files, engine::AssetManifest::Parse(R"({"labels": [], "assets": [
        {"address": "ClientConfigHolder", "type": "clientconfig", "file": "config/client_config.json"}]})",
                                                                   "test"));
    RegisterClientConfigLoader(system);
    return LoadClientConfig(system);
}

TEST(ClientConfig, ComesFromTheHolderAssetWithTheDefaultsForWhatItLeavesOut) {
    const ClientConfig shipped = Load(ShippedHolder());
    EXPECT_EQ(shipped.PlayerMaxCapacity, 2);
    EXPECT_EQ(shipped.UISceneName, "UiScene");
    EXPECT_FLOAT_EQ(shipped.ClueLifetimeSec, 8);
    EXPECT_EQ(shipped.ClueLocations, std::vector<app::DbEntityId>{app::DbEntityId("Location01")});

    // Three members are set here. The list must hold exactly the two ids given, in document order,
    // and the members left out are compared with their defaults below.
    const ClientConfig edited =
        Load(R"({"Item": {"PlayerMaxCapacity": 3, "ClueLocations": ["Location02", "Location03"],
                                                  "LocationInactiveClueTimer": 4.5}})");
    EXPECT_EQ(edited.PlayerMaxCapacity, 3);
    EXPECT_EQ(edited.ClueLocations,
              (std::vector<app::DbEntityId>{app::DbEntityId("Location02"), app::DbEntityId("Location03")}));
    EXPECT_FLOAT_EQ(edited.LocationInactiveClueTimer, 4.5f);
    EXPECT_EQ(edited.EmptySceneName, "Empty") << "a member the asset leaves out keeps its default";
    EXPECT_EQ(edited.RateUrl(), ClientConfig().RateUrl());
}

TEST(ClientConfig, ABrokenHolderNamesTheAsset) {
    // Three different breaks: a root that is an array instead of an object, a string where a
    // number belongs, and text that ends too early.
    for (const char* document : {"[1, 2]", R"({"Item": {"PlayerMaxCapacity": "two"}})", "{"}) {
        try {
            Load(document);
            ADD_FAILURE() << "accepted " << document;
        } catch (const std::exception& e) {
            // Checks just for the asset's address in the message, so the rest of the wording may
            // change freely.
            EXPECT_NE(std::string(e.what()).find("ClientConfigHolder"), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace game
