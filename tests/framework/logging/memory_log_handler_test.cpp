#include "engine/device/device_clock.hpp"
#include "framework/logging/memory_log_handler.hpp"

#include <gtest/gtest.h>

namespace framework {
namespace {

class MemoryLogHandlerTest : public ::testing::Test {
protected:
    engine::ManualDeviceClock clock{runtime::DateTime(2024, 3, 5, 14, 7, 9, runtime::DateTimeKind::Utc),
                                    runtime::TimeSpan::FromHours(2)};
};

TEST_F(MemoryLogHandlerTest, KeepsTheNewestRecordsWithinTheBudget) {
    MemoryLogHandler handler("head", 100, &clock);
    const std::string forty(40, 'm');
    handler.Log("T", LogLevel::Log, forty);
    EXPECT_EQ(handler.CurrentSize, 98);
    EXPECT_EQ(handler.Records().size(), 1u);

    handler.Log("T", LogLevel::Warning, forty);
    ASSERT_EQ(handler.Records().size(), 1u);
    EXPECT_EQ(handler.Records().front().Level, LogLevel::Warning);
    EXPECT_EQ(handler.CurrentSize, 98);

    handler.Log("T", LogLevel::Log, std::string(60, 'x'));
    EXPECT_TRUE(handler.Records().empty()) << "a record larger than the budget does not stay";
    EXPECT_EQ(handler.CurrentSize, 0);
}

TEST_F(MemoryLogHandlerTest, FullLogIsTheHeaderThenTheLinesInLocalTime) {
    MemoryLogHandler handler("Report", 1000, &clock);
    EXPECT_EQ(handler.GetFullLogTxt(), "Report\n");
    handler.Log("A", LogLevel::Log, "first");
    handler.Log("B", LogLevel::Error, "second");
    const std::string expected = "Report\n"
                                 "[03/05/2024 16:07:09] [A] [Log] first\n"
                                 "[03/05/2024 16:07:09] [B] [Error] second\n";
    EXPECT_EQ(handler.GetFullLogTxt(), expected);
    const auto bytes = handler.GetFullLog();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

} // namespace
} // namespace framework
