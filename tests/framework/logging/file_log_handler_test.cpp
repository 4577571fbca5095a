#include "engine/device/device_clock.hpp"
#include "framework/logging/file_log_handler.hpp"
#include "framework/logging/log_record.hpp"
#include "runtime/errors.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <unistd.h>

namespace framework {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FileLogHandlerTest : public ::testing::Test {
protected:
    FileLogHandlerTest()
        : folder(fs::temp_directory_path() / ("framework_file_log_" + std::to_string(::getpid())))
        , clock(runtime::DateTime(2024, 3, 5, 14, 7, 9, runtime::DateTimeKind::Utc),
                runtime::TimeSpan::Zero()) {
        fs::remove_all(folder);
    }
    ~FileLogHandlerTest() override { fs::remove_all(folder); }

    FileLogHandler Make(std::uint32_t maxFileSize, std::string header) {
        return FileLogHandler(FileLogHandler::Settings(folder.string(), "game", maxFileSize),
                              std::move(header), &clock);
    }

    fs::path folder;
    engine::ManualDeviceClock clock;
};

TEST_F(FileLogHandlerTest, FilesAreNamedByStartAndIndexAndBeginWithTheHeader) {
    const std::string header = "0123456789";
    // Each line is the same length, so the limit can be put exactly at three lines.
    const auto lineLength = Utf16Length(LogRecord::ToLogLine(clock.LocalNow(), "T", LogLevel::Log, "abc"));
    auto handler = Make(static_cast<std::uint32_t>(header.size() + 3 * lineLength), header);
    handler.Init();
    for (int i = 0; i < 5; ++i)
        handler.Log("T", LogLevel::Log, "abc");
    handler.Uninit();

    const auto first = folder / "game_2024_03_05_14_07_09_1.log";
    const auto second = folder / "game_2024_03_05_14_07_09_2.log";
    ASSERT_TRUE(fs::exists(first));
    ASSERT_TRUE(fs::exists(second));
    const auto line = LogRecord::ToLogLine(clock.LocalNow(), "T", LogLevel::Log, "abc");
    // Reaching the limit exactly does not switch; the line that crosses it is the file's last.
    EXPECT_EQ(ReadFile(first), header + line + line + line + line);
    EXPECT_EQ(ReadFile(second), header + line);
}

TEST_F(FileLogHandlerTest, AHeaderLongerThanTheLimitStartsOneFilePerLine) {
    auto handler = Make(5, "a header well past the limit");
    handler.Init();
    handler.Log("T", LogLevel::Warning, "one");
    handler.Log("T", LogLevel::Warning, "two");
    EXPECT_EQ(handler.CurrentFile().filename(), "game_2024_03_05_14_07_09_3.log");
    handler.Uninit();
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 3);
}

TEST_F(FileLogHandlerTest, LoggingOutsideInitIsRefused) {
    EXPECT_THROW(FileLogHandler(std::nullopt, "h", &clock), runtime::ArgumentNullException);
    auto handler = Make(1000, "h");
    try {
        handler.Log("T", LogLevel::Log, "early");
        FAIL();
    } catch (const runtime::Exception& e) {
        EXPECT_STREQ(e.what(), "Uninited logHandler used. Call Init() before log anything");
    }
    handler.Init();
    handler.Log("T", LogLevel::Log, "fine");
    handler.Uninit();
    EXPECT_THROW(handler.Log("T", LogLevel::Log, "late"), runtime::Exception);
}

TEST_F(FileLogHandlerTest, InitDeletesThisSeriesFilesFromEarlierDays) {
    fs::create_directories(folder);
    const std::map<std::string, runtime::DateTime> created{
        {"game_old_1.log", runtime::DateTime(2024, 3, 4, 23, 50, 0, runtime::DateTimeKind::Utc)},
        {"game_today_1.log", runtime::DateTime(2024, 3, 5, 0, 5, 0, runtime::DateTimeKind::Utc)},
        {"other_old_1.log", runtime::DateTime(2024, 3, 1, 0, 0, 0, runtime::DateTimeKind::Utc)},
        {"game_old_1.txt", runtime::DateTime(2024, 3, 1, 0, 0, 0, runtime::DateTimeKind::Utc)},
    };
    for (const auto& [name, time] : created)
        std::ofstream(folder / name) << "x";
    clock.Set(runtime::DateTime(2024, 3, 5, 0, 10, 0, runtime::DateTimeKind::Utc));
    auto handler = Make(1000, "h");
    handler.SetCreationTimeReader([&](const fs::path& file) {
        auto it = created.find(file.filename().string());
        return it != created.end() ? it->second
                                   : runtime::DateTime(2024, 3, 5, 0, 10, 0, runtime::DateTimeKind::Utc);
    });
    handler.Init();
    handler.Uninit();
    EXPECT_FALSE(fs::exists(folder / "game_old_1.log"));
    EXPECT_TRUE(fs::exists(folder / "game_today_1.log"));
    EXPECT_TRUE(fs::exists(folder / "other_old_1.log"));
    EXPECT_TRUE(fs::exists(folder / "game_old_1.txt"));

    // A start exactly at midnight keeps the previous day's files as well.
    clock.Set(runtime::DateTime(2024, 3, 6, 0, 0, 0, runtime::DateTimeKind::Utc));
    handler.Init();
    handler.Uninit();
    EXPECT_TRUE(fs::exists(folder / "game_today_1.log"));
}

TEST_F(FileLogHandlerTest, TheRealCreationTimeIsReadable) {
    fs::create_directories(folder);
    std::ofstream(folder / "probe.log") << "x";
    const auto created = FileLogHandler::ReadCreationTimeUtc(folder / "probe.log");
    EXPECT_EQ(created.Kind(), runtime::DateTimeKind::Utc);
    EXPECT_GT(created.Year(), 2000);
}

} // namespace
} // namespace framework
