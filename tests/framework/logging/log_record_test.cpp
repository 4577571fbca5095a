#include "framework/logging/log_record.hpp"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(LogRecordTest, SizeCountsSixteenBitUnits) {
    const runtime::DateTime time(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(LogRecord(time, "T", LogLevel::Log, std::string(40, 'x')).Size, 98);
    // Cyrillic letters take one unit each; a character beyond the basic plane takes two.
    EXPECT_EQ(LogRecord(time, "тег", LogLevel::Log, "\U0001F600").Size, (3 + 2) * 2 + 16);
    EXPECT_EQ(Utf16Length("a\u00e9\U0001F600"), 4u);
}

TEST(LogRecordTest, LogLineShowsTimeTagAndLevelName) {
    const runtime::DateTime time(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(LogRecord::ToLogLine(time, "Net", LogLevel::Exception, "boom"),
              "[03/05/2024 14:07:09] [Net] [Exception] boom\n");
    EXPECT_EQ(LogRecord(time, "A", LogLevel::Assert, "m").ToString(),
              "[03/05/2024 14:07:09] [A] [Assert] m\n");
}

} // namespace
} // namespace framework
