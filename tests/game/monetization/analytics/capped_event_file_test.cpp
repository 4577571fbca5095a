/*
 * Checks the files that the desktop analytics write: one test drives a size-capped file past its
 * limit, the other sends one event through each of two back ends and compares the text written.
 * Each test works in its own temporary folder.
 */
#include "game/monetization/analytics/capped_event_file.hpp"
#include "game/monetization/analytics/desktop_analytics_sdks.hpp"
#include "runtime/log.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace analytics_test {
namespace {

namespace fs = std::filesystem;

class CappedEventFileTest : public ::testing::Test {
protected:
    CappedEventFileTest() {
        // The running test's name is part of the path, so tests of this fixture don't share a
        // folder. Clearing it here as well as in the destructor drops what an aborted run may have
        // left.
        folder = fs::temp_directory_path() /
                 ("petal-analytics-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
    }
    ~CappedEventFileTest() override { fs::remove_all(folder); }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    runtime::LogCapture log;
    fs::path folder;
};

TEST_F(CappedEventFileTest, TheFileNeverPassesItsCapAndKeepsTheNewestWholeLines) {
    const fs::path path = folder / "Analytics" / "events.log";
    game::CappedEventFile file(path.string(), 200);
    for (int i = 0; i < 100; ++i) {
        file.Append("event " + std::to_string(i));
        // Checked after each append, so even a brief overshoot between two appends fails.
        ASSERT_LE(fs::file_size(path), 200u) << i;
    }
    const std::string text = Read(path);
    EXPECT_NE(text.find("event 99\n"), std::string::npos);
    // The newline in the pattern keeps "event 1" from also matching a line such as "event 12".
    EXPECT_EQ(text.find("event 1\n"), std::string::npos);
    EXPECT_EQ(text.rfind("event ", 0), 0u); // starts on a whole line
    EXPECT_EQ(text.back(), '\n');
}

TEST_F(CappedEventFileTest, EachBackEndWritesItsOwnFile) {
    game::FileAttributionSdk attribution((folder / "attribution.log").string(), nullptr);
    game::FileMetricsSdk metrics((folder / "metrics.log").string(), nullptr);
    attribution.SendEvent("RV_start", {{"Placement", "shop"}});
    metrics.SendEvent("Core", {{"GoNextCity", 1LL}});
    // The whole file is compared, so an event that reached the other back end's file as well would
    // fail here.
    EXPECT_EQ(Read(folder / "attribution.log"), "0\tevent\tRV_start\t['Placement'='shop']\n");
    EXPECT_EQ(Read(folder / "metrics.log"), "0\tevent\tCore\tGoNextCity=1\n");
}

} // namespace
} // namespace analytics_test
