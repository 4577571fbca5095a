/*
 * Checks three pieces of test tooling: comparing two pictures pixel by pixel, collecting samples
 * with their statistics, and printing build statistics to the log. The picture tests go through
 * real PNG files: they save pictures to a folder of their own, compare them by path and read the
 * difference picture back to check its pixels. The statistics tests fill a track by hand, then let
 * a collector fill one from simulated frames of a World. The report test reads the printed lines
 * back from captured log records.
 */
#include "engine/scene/world.hpp"
#include "framework/testing/build_stats_report.hpp"
#include "framework/testing/image_comparer.hpp"
#include "framework/testing/performance_collector.hpp"
#include "runtime/log.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace framework {
namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::Image;

class ImageComparerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = fs::temp_directory_path() /
               ("image_comparer_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that ended before TearDown can leave files behind, and an old diff.png would break
        // the test that expects none to be written.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    std::string Path(const char* name) const { return (_dir / name).string(); }
    std::string Write(const char* name, const Image& image) const {
        ImageComparer::SaveImageToFile(image, Path(name));
        return Path(name);
    }

    // The pixels differ in alpha as well as colour, so the difference picture shows that
    // lightening changes the colour and keeps the alpha.
    static Image Sample() {
        Image image(2, 2);
        image.Set(0, 0, {0, 0, 0, 255});
        image.Set(1, 0, {255, 255, 255, 255});
        image.Set(0, 1, {100, 40, 200, 128});
        image.Set(1, 1, {12, 34, 56, 10});
        return image;
    }

private:
    fs::path _dir;
};

TEST_F(ImageComparerTest, IdenticalImagesGiveZeroAndTheFirstImageLightened) {
    const auto a = Write("a.png", Sample());
    const auto b = Write("b.png", Sample());
    EXPECT_EQ(ImageComparer::Compare(a, b, Path("diff.png")), 0);
    const Image diff = ImageComparer::LoadImageFromFile(Path("diff.png"));
    ASSERT_EQ(diff.width, 2);
    ASSERT_EQ(diff.height, 2);
    EXPECT_EQ(diff.At(0, 0), (Color32{191, 191, 191, 255})); // 0.75 of the way to white
    EXPECT_EQ(diff.At(1, 0), (Color32{255, 255, 255, 255}));
    // Worked per channel: 100 + 155 * 0.75 = 216.25 is stored as 216, 40 + 215 * 0.75 = 201.25 as
    // 201, and 200 + 55 * 0.75 = 241.25 as 241. Alpha stays at 128.
    EXPECT_EQ(diff.At(0, 1), (Color32{216, 201, 241, 128}));
}

TEST_F(ImageComparerTest, EachDifferingPixelCountsAndShowsOpaqueRed) {
    Image changed = Sample();
    changed.Set(1, 1, {12, 34, 57, 10}); // one step in one channel
    const auto a = Write("a.png", Sample());
    const auto b = Write("b.png", changed);
    EXPECT_EQ(ImageComparer::Compare(a, b, Path("diff.png")), 1);
    const Image diff = ImageComparer::LoadImageFromFile(Path("diff.png"));
    // Both source pixels have alpha 10 here; the marker does not take it over, or it would hardly
    // be visible.
    EXPECT_EQ(diff.At(1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(diff.At(0, 0), (Color32{191, 191, 191, 255}));
}

TEST_F(ImageComparerTest, OtherSizesFailWithoutADifferenceImageAndMissingFilesFail) {
    const auto a = Write("a.png", Sample());
    const auto b = Write("b.png", Image(3, 1));
    try {
        ImageComparer::Compare(a, b, Path("diff.png"));
        // Reached only if Compare returns normally. FAIL also leaves the test, so the check for
        // diff.png below runs only after the expected exception.
        FAIL() << "no exception";
    } catch (const ImageComparsionException& e) {
        EXPECT_STREQ(e.what(), "Images have different dimensions: image1 2x2 vs image2 3x1");
    }
    EXPECT_FALSE(fs::exists(Path("diff.png")));
    EXPECT_THROW(ImageComparer::Compare(a, Path("missing.png"), Path("diff.png")), runtime::Exception);
}

struct MedianCase {
    std::vector<double> samples;
    double median;
};

TEST(PerformanceTrackTest, StatisticsOverAllSamples) {
    // An odd count takes the middle of the sorted samples: 4, 1, 3 sorts to 1, 3, 4 and gives 3.
    // An even count takes the mean of the two middle ones: 1, 2, 3, 4 gives (2 + 3) / 2 = 2.5.
    for (const auto& [samples, median] :
         std::vector<MedianCase>{{{4, 1, 3}, 3}, {{4, 1, 3, 2}, 2.5}, {{7}, 7}}) {
        PerformanceTrack track;
        for (double v : samples)
            track.AddValue(v);
        EXPECT_DOUBLE_EQ(track.Median(), median);
        // Read after Median, so a Median that sorted the stored samples in place would fail here.
        EXPECT_EQ(track.Values(), samples); // the order they came in is kept
    }
    PerformanceTrack track;
    for (double v : {4.0, 1.0, 3.0, 2.0})
        track.AddValue(v);
    EXPECT_DOUBLE_EQ(track.Average(), 2.5);
    EXPECT_DOUBLE_EQ(track.Maximum(), 4);
    EXPECT_DOUBLE_EQ(track.Minimum(), 1);
}

TEST(PerformanceTrackTest, AnEmptyTrackHasNoStatistics) {
    PerformanceTrack empty;
    // A caller has to add a sample first: an empty track throws rather than answering 0 or NaN.
    EXPECT_THROW(empty.Average(), runtime::InvalidOperationException);
    EXPECT_THROW(empty.Maximum(), runtime::InvalidOperationException);
    EXPECT_THROW(empty.Minimum(), runtime::InvalidOperationException);
    EXPECT_THROW(empty.Median(), runtime::InvalidOperationException);
}

TEST(PerformanceCollectorTest, AddsTheScaledDeltaOfEachFrame) {
    engine::World world;
    auto& collector = world.CreateObject("Stats").AddComponent<PerformanceCollector>();
    world.GetTime().timeScale = 0.5f;
    for (float dt : {0.02f, 0.04f}) {
        world.BeginFrame(dt);
        world.Update();
        world.EndFrame();
    }
    // The expected values are floats widened to double. Halving a float is exact, so 0.02f * 0.5f
    // equals 0.01f and plain equality holds; the double literal 0.01 would not match.
    EXPECT_EQ(collector.FrameTime.Values(), (std::vector<double>{0.01f, 0.02f}));
}

TEST(BuildStatsReportTest, PrintsOneLinePerKeyWithSixDecimalsAndTheLastValue) {
    BuildStatsReport report;
    report.Report("fps", 10);
    report.Report("memory", 1.25);
    // Replaces the 10 reported above: the key still gets a single line.
    report.Report("fps", 59.5);
    // The capture has to exist before GenerateReport, whose only visible result here is its log
    // output.
    runtime::LogCapture log;
    report.GenerateReport();
    std::vector<std::string> lines;
    for (const auto& record : log.Records())
        if (record.level == runtime::LogLevel::Info)
            lines.push_back(record.text);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"##build[buildStatisticValue key='fps' value='59.500000']",
                                        "##build[buildStatisticValue key='memory' value='1.250000']"}));
}

} // namespace
} // namespace framework
