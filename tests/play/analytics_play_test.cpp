// Analytics in the whole game: each back end writes to a file of its own in the data folder, and a
// played location opens an analytics session in both.
#include "play_fixture.hpp"

#include <fstream>
#include <sstream>

namespace play {
namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AnalyticsPlayTest : public PlayFixture {};

TEST_F(AnalyticsPlayTest, EachBackEndKeepsItsOwnLocalFile) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    ASSERT_TRUE(AcceptConsent());
    ASSERT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
    const std::string attribution = Read(data / "Analytics" / "attribution.log");
    const std::string metrics = Read(data / "Analytics" / "metrics.log");
    EXPECT_NE(attribution.find("\tinit\t"), std::string::npos) << attribution;
    EXPECT_NE(metrics.find("\tsession\tstart"), std::string::npos) << metrics;
}

} // namespace
} // namespace play
