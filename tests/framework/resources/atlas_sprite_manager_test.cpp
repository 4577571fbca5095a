/*
 * Raises atlas requests by short name and checks when AtlasSpriteManager answers them. Requests
 * that come before the atlas list is known are held, and the list's arrival answers them; later
 * ones are answered during the raise. The atlases are real files, loaded through a ResourceStorage
 * from a temporary folder.
 */
#include "framework/logging/error_handler.hpp"
#include "framework/resources/atlas_sprite_manager.hpp"
#include "framework/resources/resource_fixture.hpp"

namespace framework::testing {
namespace {

TEST_F(ResourceTest, AtlasRequestsAreHeldUntilTheListArrivesThenAnswered) {
    std::filesystem::create_directories(folder / "builtin" / "atlases");
    for (const char* name : {"ui.atlas", "icons.atlas", "big_icons.atlas"}) {
        std::ofstream(folder / "builtin" / "atlases" / name) << name;
    }
    BuiltInResources builtIn(folder / "builtin");
    ResourceStorage storage(&routines, 2);
    storage.RegisterResourceLoader(std::make_shared<EngineResourceFolderLoader>(builtIn),
                                   ResourceStorage::LoaderType::None);
    ErrorHandler errors;
    int reported = 0;
    auto counting = errors.OnErrorProcessStarted.Subscribe([&](ErrorHandler*, const auto&) { ++reported; });
    AtlasRequestEvent requested;
    AtlasSpriteManager manager(std::make_shared<ResourceOwner>(), storage, errors, requested);
    manager.StartInit();

    std::vector<std::string> answers;
    auto answer = [&](const Resource& atlas) { answers.push_back(atlas->Name()); };
    requested.Raise("ui", answer);
    requested.Raise("icons", answer);
    requested.Raise("ui", answer);
    // Three raises cover two names, so two entries are pending, and the error handler has been
    // started just once.
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(manager.PendingCount(), 2u);
    EXPECT_TRUE(answers.empty());

    manager.PrepareAllSpriteAtlases({"EngineResourceFolder://atlases/ui.atlas",
                                     "EngineResourceFolder://atlases/icons.atlas",
                                     "EngineResourceFolder://atlases/big_icons.atlas"});
    // Two pending names give three answers: "ui" is answered once although it was raised twice,
    // and the request for "icons" also receives big_icons.atlas.
    EXPECT_EQ(answers, (std::vector<std::string>{"atlases/ui.atlas", "atlases/icons.atlas",
                                                 "atlases/big_icons.atlas"}));
    EXPECT_EQ(manager.PendingCount(), 0u);

    answers.clear();
    requested.Raise("ui", answer);
    requested.Raise("missing", answer);
    // The unknown name adds no answer, even though the list has arrived.
    EXPECT_EQ(answers, std::vector<std::string>{"atlases/ui.atlas"});
    manager.StartUninit();
    // After StartUninit the manager no longer reacts to the event, so the count stays at 1.
    requested.Raise("ui", answer);
    EXPECT_EQ(answers.size(), 1u);
}

} // namespace
} // namespace framework::testing
