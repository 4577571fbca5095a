// A table the game cannot play with, met by a player who has progress: the game stops while the
// tables load, with one line naming the table, the row and the field, and the profile on disk is left
// as it was, so that the mended table brings the player back where they were.
#include "game/location/api/location_components.hpp"
#include "play_fixture.hpp"
#include "test_paths.hpp"

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// Every file of the save folder with its bytes.
std::map<std::string, std::string> SaveFiles(const fs::path& data) {
    std::map<std::string, std::string> files;
    if (fs::exists(data / "Data"))
        for (const auto& entry : fs::directory_iterator(data / "Data"))
            files[entry.path().filename().string()] = Read(entry.path());
    return files;
}

class TableChecksPlayTest : public play::PlayFixture {
protected:
    ~TableChecksPlayTest() override {
        Stop();
        fs::remove_all(broken);
    }
    game::GameContext& Game() { return *App().Resolve<game::GameContext>(); }

    fs::path broken = data.string() + "-content";
};

TEST_F(TableChecksPlayTest, ADuplicateUpgradeStopsTheGameBeforeItsProfileIsWrittenAgain) {
    if (!Start({.drawing = false}))
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(AcceptConsent());
    ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
    Game().Set<game::CCurrentMissionIndex>(3);
    ASSERT_TRUE(Autosaved());
    Stop();
    const auto saved = SaveFiles(data);
    ASSERT_FALSE(saved.empty());

    // The first upgrade once more at the end of the table.
    fs::copy(PETAL_GAME_CONTENT, broken, fs::copy_options::recursive);
    std::string table = Read(broken / "text/upgrades.json");
    const std::size_t first = table.find("{\"_id\"");
    const std::size_t next = table.find("\n  {\"_id\"", first);
    ASSERT_NE(next, std::string::npos);
    const std::string row = table.substr(first, next - first - 1); // without its comma
    table.insert(table.rfind(']'), ",\n  " + row);
    std::ofstream(broken / "text/upgrades.json", std::ios::trunc) << table;

    content = broken.string();
    {
        runtime::LogCapture quiet;
        ASSERT_TRUE(Start({.drawing = false}));
        host->StepUntil([&] { return startup->Failure().has_value(); }, 600);
        ASSERT_TRUE(startup->Failure());
        const std::string& line = *startup->Failure();
        EXPECT_NE(line.find("upgrades.json: row "), std::string::npos) << line;
        EXPECT_NE(line.find("(_id 'buckets_time'): [_id] the id is already the id of row 0"),
                  std::string::npos)
            << line;
        host->Step(120);
        Stop();
    }
    EXPECT_EQ(SaveFiles(data), saved) << "the profile and its backup are as they were";

    content = PETAL_GAME_CONTENT;
    ASSERT_TRUE(Start({.drawing = false}));
    ASSERT_TRUE(InShop()) << startup->Failure().value_or("");
    EXPECT_EQ(Game().Get<game::CCurrentMissionIndex>()->Value, 3);
}

} // namespace
