/*
 * Tests the models cache as an application gets it, resolved from a container that
 * AssetsModuleInstaller has filled. Small loaders turn short texts into models, or into holders
 * that own a model. ApplyAsync loads them by label or address, and GetList, GetByKey and GetSingle
 * read them back by model type. The second test adds models by hand to check the errors for wrong
 * use, then applies a list with a duplicate key.
 */
#include "app/assets/asset_provider.hpp"
#include "app/assets/assets_module.hpp"
#include "app/assets/models_cache.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/file_access.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

/// A model whose file is "<id>:<price>".
struct Flower {
    std::string id;
    int price = 0;
};
struct Pot {
    std::string id;
};
// Implements IBaseHolder, so a list of pots needs only a key function; the cache gets the model
// through Item().
struct PotHolder final : IBaseHolder<Pot> {
    Pot pot;
    // The model lives inside the holder, so this reference is good only as long as the holder
    // exists.
    const Pot& Item() const override { return pot; }
};
struct ShopLook {
    std::string colour;
};
// Has no holder interface, so the caller of AsSingle must pass a function that picks the model
// out.
struct ShopLookHolder {
    ShopLook look;
};

// Registers a loader that splits the file's text at the first colon: "rose:5" calls make("rose",
// 5). "clay" has no colon, so the whole text is the id and the price is 0. Text after a colon must
// start with a number, or std::stoi throws.
template <typename T, typename Make>
void Loader(engine::AssetSystem& system, std::string type, Make make) {
    system.RegisterLoader<T>(std::move(type), [make](const engine::AssetSource& source) {
        const std::string text = source.Read();
        const auto colon = text.find(':');
        return make(text.substr(0, colon),
                    colon == std::string::npos ? 0 : std::stoi(text.substr(colon + 1)));
    });
}

struct ModelsCache : ::testing::Test {
    // "Rose" and "Rose2" point at the same file, so the label "Twins" gives two flowers with the
    // id "rose". The last check of the second test relies on that clash.
    ModelsCache()
        : system(files, engine::AssetManifest::Parse(R"({"labels": ["Flowers", "Pots", "Twins"], "assets": [
              {"address": "Tulip", "type": "flower", "file": "tulip", "labels": ["Flowers"]},
              {"address": "Rose", "type": "flower", "file": "rose", "labels": ["Flowers", "Twins"]},
              {"address": "Aster", "type": "flower", "file": "aster", "labels": ["Flowers"]},
              {"address": "Rose2", "type": "flower", "file": "rose", "labels": ["Twins"]},
              {"address": "Clay", "type": "pot", "file": "clay", "labels": ["Pots"]},
              {"address": "Glass", "type": "pot", "file": "glass", "labels": ["Pots"]},
              {"address": "ShopLook", "type": "look", "file": "look"}]})",
                                                     "test")) {
        // The part before the colon is also the file name: "tulip:3" is stored whole in the file
        // "tulip".
        for (const char* name : {"tulip:3", "rose:5", "aster:2", "clay", "glass", "look"}) {
            const std::string text = name;
            files.Add(text.substr(0, text.find(':')), text);
        }
        Loader<Flower>(system, "flower", [](std::string id, int price) {
            return std::make_shared<Flower>(Flower{std::move(id), price});
        });
        Loader<PotHolder>(system, "pot", [](std::string id, int) {
            auto holder = std::make_shared<PotHolder>();
            holder->pot.id = std::move(id);
            return holder;
        });
        Loader<ShopLookHolder>(system, "look", [](std::string colour, int) {
            return std::make_shared<ShopLookHolder>(ShopLookHolder{ShopLook{std::move(colour)}});
        });
        // Registers the model types but not their holders. The error messages checked below quote
        // these names.
        auto m = registry->Module("Tests.Models");
        m.Class<Flower>("Models.Flower");
        m.Class<Pot>("Models.Pot");
        m.Class<ShopLook>("Models.ShopLook");
        container.Bind<engine::AssetSystem>().FromInstance(system);
        AssetsModuleInstaller().Bind(container);
    }

    runtime::ScopedTypeRegistry registry;
    engine::MemoryFileAccess files;
    engine::AssetSystem system;
    // Declared last and so destroyed first, while the system it was given is still alive.
    runtime::di::Container container;
};

// Keeps the order of the models, because the tests compare the order too.
std::vector<std::string> Ids(const auto& models) {
    std::vector<std::string> ids;
    for (const auto& m : models)
        ids.push_back(m->id);
    return ids;
}

TEST_F(ModelsCache, FillsListsAndSinglesFromAssetsAndHolders) {
    auto cache = container.Resolve<IModelsCacheService>();
    ModelsCacheOptions options;
    options.PreloadOnly<Flower>(AssetLabel{"Flowers"})
        .AsList<Flower>(AssetLabel{"Flowers"}, [](const Flower& f) { return f.id; })
        .AsList<PotHolder, Pot>(AssetLabel{"Pots"}, [](const Pot& p) { return p.id; })
        .AsSingle<ShopLookHolder, ShopLook>("ShopLook", [](const ShopLookHolder& h) { return &h.look; });
    // "Flowers" is asked for twice but listed once, and the single adds no request. This is
    // checked before the next step moves options away.
    EXPECT_EQ(options.PreloadRequests, (std::vector<std::string>{"Flowers", "Pots"}));
    auto applied = cache->ApplyAsync(std::move(options));
    // The in-memory files let the load finish at once, so there is nothing to wait for. The reads
    // below need a filled cache, hence the assert.
    ASSERT_TRUE(applied.IsCompletedSuccessfully());

    EXPECT_EQ(Ids(cache->GetList<Flower>()), (std::vector<std::string>{"aster", "rose", "tulip"}))
        << "by key";
    // The aster costs 2 and drops out; the rose at 5 and the tulip at 3 stay in key order.
    EXPECT_EQ(Ids(cache->GetList<Flower>([](const Flower& f) { return f.price > 2; })),
              (std::vector<std::string>{"rose", "tulip"}));
    ASSERT_TRUE(cache->GetByKey<Flower>("rose"));
    EXPECT_EQ(cache->GetByKey<Flower>("rose")->price, 5);
    EXPECT_EQ(cache->GetByKey<Flower>("lily"), nullptr) << "a miss is no model, not a failure";
    EXPECT_EQ(cache->GetByKey<Pot>("glass")->id, "glass");
    EXPECT_EQ(cache->GetSingle<ShopLook>()->colour, "look");
    EXPECT_EQ(cache, container.Resolve<IModelsCacheService>()) << "one cache for the application";
}

TEST_F(ModelsCache, NamesTheTypeWhenAskedWrongly) {
    // The test fills the cache by hand through the concrete class.
    auto cache = std::dynamic_pointer_cast<ModelsCacheService>(container.Resolve<IModelsCacheService>());
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->GetByKey<Flower>(std::nullopt), nullptr) << "no key gives none, even uncached";
    cache->AddSingle<Flower>(std::make_shared<Flower>(Flower{"rose", 5}));
    cache->AddList<Pot>({std::make_shared<Pot>(Pot{"clay"})}, [](const Pot& p) { return p.id; });

    // At this point Flower is held as a single, Pot as a list and ShopLook not at all. The cases
    // ask for them in ways that do not fit, or add a type again.
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"uncached", [&] { cache->GetSingle<ShopLook>(); }, "Models Models.ShopLook not loaded into cache!"},
        {"uncached by key", [&] { cache->GetByKey<ShopLook>("x"); },
         "Models Models.ShopLook not loaded into cache!"},
        {"single as list", [&] { cache->GetList<Flower>(); },
         "Cannot get single model Models.Flower as list!"},
        {"single by key", [&] { cache->GetByKey<Flower>("rose"); },
         "Cannot get single model Models.Flower by key!"},
        {"list as single", [&] { cache->GetSingle<Pot>(); }, "Cannot get single model Models.Pot from list!"},
        {"added twice", [&] { cache->AddSingle<Flower>(std::make_shared<Flower>()); },
         "Models Models.Flower already loaded into cache!"},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const runtime::Exception& e) {
            EXPECT_EQ(e.Message(), c.message) << c.name;
        }
    }
    // The loop catches the common base and compares messages; these two lines pin the exact types
    // for a type that is not cached and for one added twice.
    EXPECT_THROW(cache->GetSingle<ShopLook>(), runtime::KeyNotFoundException);
    EXPECT_THROW(cache->AddSingle<Flower>(std::make_shared<Flower>()), runtime::InvalidOperationException);

    // Two models under one key fail the whole list, which stays uncached.
    ModelsCacheService fresh(*container.Resolve<IAssetProvider>());
    auto twins = fresh.ApplyAsync(
        ModelsCacheOptions().AsList<Flower>(AssetLabel{"Twins"}, [](const Flower& f) { return f.id; }));
    // The failure travels in the task, and Result() throws it.
    ASSERT_TRUE(twins.IsFaulted());
    EXPECT_THROW(twins.Result(), runtime::ArgumentException);
    EXPECT_THROW(fresh.GetList<Flower>(), runtime::KeyNotFoundException);
}

} // namespace
} // namespace app
