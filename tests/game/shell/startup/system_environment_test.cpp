// The process-wide settings of the entry state: the log filter and the interface tweens' capacity and
// log hook.
#include "engine/assets/file_access.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/shell/startup/system_environment.hpp"
#include "runtime/log.hpp"
#include "test_paths.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SystemEnvironment, TweenWarningsBecomeErrorsAndInformationLinesAreDropped) {
    engine::FolderFileAccess content(std::string(PETAL_SOURCE_DIR) + "/content");
    engine::TweenManager tweens;
    runtime::LogCapture log; // keeps the filter as it found it when it ends
    SystemEnvironment environment(content, false, &tweens);
    environment.Initialize();
    EXPECT_EQ(runtime::Log::MinimumLevel(), runtime::LogLevel::Warning);
    EXPECT_EQ(tweens.Capacity(), SystemEnvironment::TweenCapacity);

    for (int i = 0; i <= SystemEnvironment::TweenCapacity; ++i)
        tweens.DelayedCall(1, [] {});
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "[Tween] More than 200 tweens at once"));
    EXPECT_FALSE(log.Contains(runtime::LogLevel::Warning, "[Tween]"))
        << "the library's own warning is dropped";
    EXPECT_EQ(tweens.Capacity(), 2 * SystemEnvironment::TweenCapacity);

    // Errors stay the library's own: a failing callback is logged once, as an error.
    log.Clear();
    tweens.DelayedCall(0, [] { throw std::runtime_error("boom"); });
    tweens.Update(0.1f, 0.1f);
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, runtime::LogLevel::Error);

    log.Clear();
    runtime::Log::Info("an information line");
    EXPECT_FALSE(log.Contains(runtime::LogLevel::Info, "an information line"));
}

} // namespace
} // namespace game
