// The process-wide settings of the entry state: the log filter and the interface tweens' capacity and
// log hook.
#include "engine/assets/file_access.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/shell/startup/system_environment.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/task.hpp"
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

/// A failure the game expects (a closed window, a refused payment) is a kind of cancellation.
class ClosedWindow final : public runtime::OperationCanceledException {};

runtime::Task<> FailWith(std::exception_ptr error) {
    std::rethrow_exception(error);
    co_return;
}

std::vector<std::string> ErrorLines(const runtime::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& record : log.Records())
        if (record.level == runtime::LogLevel::Error)
            lines.push_back(record.text);
    return lines;
}

TEST(SystemEnvironment, UnobservedFailuresAreLoggedWithEachCauseButCancellationsAreNot) {
    engine::FolderFileAccess content(std::string(PETAL_SOURCE_DIR) + "/content");
    runtime::LogCapture log;
    {
        SystemEnvironment environment(content, true);
        environment.Initialize();

        // Two nested causes: three lines, outermost first.
        auto root = std::make_exception_ptr(std::runtime_error("disk full"));
        auto middle = std::make_exception_ptr(runtime::Exception("cannot write the profile", root));
        // Each task is dropped unawaited on purpose: that is what the hook reports.
        (void)FailWith(
            std::make_exception_ptr(runtime::InvalidOperationException("autosave failed", middle)));
        EXPECT_EQ(ErrorLines(log),
                  (std::vector<std::string>{"Unobserved task failure: autosave failed",
                                            "Caused by: cannot write the profile", "Caused by: disk full"}));

        log.Clear();
        (void)FailWith(std::make_exception_ptr(ClosedWindow()));
        SystemEnvironment::LogUnobservedFailure(std::make_exception_ptr(ClosedWindow()));
        EXPECT_TRUE(ErrorLines(log).empty()) << "a cancellation, even of a derived kind, is silent";
    }
    // Once the environment is gone the runtime's own single line is back.
    log.Clear();
    auto inner = std::make_exception_ptr(std::runtime_error("inner"));
    (void)FailWith(std::make_exception_ptr(runtime::Exception("outer", inner)));
    EXPECT_EQ(ErrorLines(log), (std::vector<std::string>{"Unobserved task failure: outer"}));
}

} // namespace
} // namespace game
