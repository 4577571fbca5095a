#include "framework/logging/engine_log.hpp"
#include "framework/logging/engine_log_handler.hpp"
#include "framework/logging/framework_log.hpp"
#include "framework/logging/log_manager.hpp"
#include "framework/logging/memory_log_handler.hpp"
#include "runtime/log.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace framework {
namespace {

// An engine log that records what is written and, like the real one, raises its event for each line
// it shows.
class FakeEngineLog final : public IEngineLog {
public:
    std::shared_ptr<void> Subscribe(Listener listener) override {
        auto slot = std::make_shared<Listener>(std::move(listener));
        _listeners.push_back(slot);
        return slot;
    }
    void Write(std::string_view text) override { Show("log", text, LogLevel::Log); }
    void WriteWarning(std::string_view text) override { Show("warning", text, LogLevel::Warning); }
    void WriteError(std::string_view text) override { Show("error", text, LogLevel::Error); }

    /// A line from the engine itself.
    void Emit(const std::string& text, LogLevel level) { Raise(text, "at frame", level); }

    std::vector<std::string> written;

private:
    void Show(const char* kind, std::string_view text, LogLevel level) {
        written.push_back(std::string(kind) + ": " + std::string(text));
        Raise(std::string(text), "", level);
    }
    void Raise(const std::string& text, const std::string& stack, LogLevel level) {
        auto listeners = _listeners;
        for (auto& weak : listeners)
            if (auto listener = weak.lock())
                (*listener)(text, stack, level);
    }
    std::vector<std::weak_ptr<Listener>> _listeners;
};

class EngineLogHandlerTest : public ::testing::Test {
protected:
    EngineLogHandlerTest() {
        LogManager::Reset();
        handler = std::make_shared<EngineLogHandler>(&engineLog);
        memory = std::make_shared<MemoryLogHandler>("", 100000);
        LogManager::Instance().RegisterLogHandler(memory);
        LogManager::Instance().RegisterLogHandler(handler);
    }
    ~EngineLogHandlerTest() override { LogManager::Reset(); }

    FakeEngineLog engineLog;
    std::shared_ptr<EngineLogHandler> handler;
    std::shared_ptr<MemoryLogHandler> memory;
};

TEST_F(EngineLogHandlerTest, EngineLinesEnterOnceAndAreNotEchoed) {
    engineLog.Emit("texture missing", LogLevel::Warning);
    ASSERT_EQ(memory->Records().size(), 1u);
    EXPECT_EQ(memory->Records()[0].Tag, LogTags::Engine);
    EXPECT_EQ(memory->Records()[0].Message, "texture missing\nat frame");
    EXPECT_EQ(memory->Records()[0].Level, LogLevel::Warning);
    EXPECT_TRUE(engineLog.written.empty());

    FrameworkLog::LogInfo("Net", "connected");
    EXPECT_EQ(engineLog.written, std::vector<std::string>{"log: [Net] connected"});
    EXPECT_EQ(memory->Records().size(), 2u) << "writing to the engine does not come back in";
}

TEST_F(EngineLogHandlerTest, LevelsMapToTheEnginesWritesAndAssertIsNotWritten) {
    FrameworkLog::LogError("A", "e");
    FrameworkLog::LogException("A", "x");
    FrameworkLog::LogWarning("A", "w");
    FrameworkLog::Log("A", LogLevel::Assert, "checked");
    EXPECT_EQ(engineLog.written,
              (std::vector<std::string>{"error: [A] e", "error: [A] x", "warning: [A] w"}));
    EXPECT_EQ(memory->Records().size(), 4u) << "the assert still reaches the other handlers";
}

TEST_F(EngineLogHandlerTest, UninitAndDestructionStopListening) {
    LogManager::Instance().UnregisterLogHandler(handler);
    engineLog.Emit("ignored", LogLevel::Log);
    FrameworkLog::LogInfo("A", "quiet");
    EXPECT_TRUE(engineLog.written.empty());
    EXPECT_EQ(memory->Records().size(), 1u);

    {
        EngineLogHandler temporary(&engineLog);
        temporary.Init();
    }
    engineLog.Emit("after", LogLevel::Log);
    EXPECT_EQ(memory->Records().size(), 1u);
}

TEST(EngineLogBridgeTest, TheProcessLogIsBridgedBothWays) {
    LogManager::Reset();
    runtime::LogCapture capture;
    auto memory = std::make_shared<MemoryLogHandler>("", 100000);
    auto handler = std::make_shared<EngineLogHandler>();
    LogManager::Instance().RegisterLogHandler(memory);
    LogManager::Instance().RegisterLogHandler(handler);

    runtime::Log::Error("[Assets] broken");
    ASSERT_EQ(memory->Records().size(), 1u);
    EXPECT_EQ(memory->Records()[0].Level, LogLevel::Error);
    FrameworkLog::LogWarning("Store", "slow");
    EXPECT_TRUE(capture.Contains(runtime::LogLevel::Warning, "[Store] slow"));
    EXPECT_EQ(capture.Records().size(), 2u);
    EXPECT_EQ(memory->Records().size(), 2u);
    LogManager::Reset();
}

} // namespace
} // namespace framework
