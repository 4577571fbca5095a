#include "framework/logging/framework_log.hpp"
#include "framework/logging/log_manager.hpp"
#include "runtime/errors.hpp"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace framework {
namespace {

struct Journal {
    std::vector<std::string> entries;
};

class RecordingHandler : public ILogHandler {
public:
    RecordingHandler(Journal& journal, std::string name)
        : _journal(journal)
        , _name(std::move(name)) {}
    void Init() override { _journal.entries.push_back(_name + " init"); }
    void Uninit() override { _journal.entries.push_back(_name + " uninit"); }
    void Log(std::string_view tag, LogLevel level, std::string_view message) override {
        if (throwOnLog)
            throw runtime::InvalidOperationException("handler failed");
        lastThread = std::this_thread::get_id();
        _journal.entries.push_back(_name + " " + std::string(tag) + "/" + std::string(ToString(level)) + "/" +
                                   std::string(message));
    }
    bool throwOnLog = false;
    std::thread::id lastThread;

private:
    Journal& _journal;
    std::string _name;
};

class OtherHandler : public RecordingHandler {
    using RecordingHandler::RecordingHandler;
};

class LogManagerTest : public ::testing::Test {
protected:
    LogManagerTest() { LogManager::Reset(); }
    ~LogManagerTest() override { LogManager::Reset(); }
    Journal journal;
};

TEST_F(LogManagerTest, HandlersAreInitialisedOnceAndCalledInOrder) {
    auto& manager = LogManager::Instance();
    auto a = std::make_shared<RecordingHandler>(journal, "a");
    auto b = std::make_shared<OtherHandler>(journal, "b");
    manager.RegisterLogHandler(a);
    manager.RegisterLogHandler(b);
    manager.RegisterLogHandler(a);
    FrameworkLog::LogWarningFormat("Net", "{0} of {1}", 3, "five");
    FrameworkLog::LogException("Net", "x");
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"a init", "b init", "a Net/Warning/3 of five",
                                                         "b Net/Warning/3 of five", "a Net/Exception/x",
                                                         "b Net/Exception/x"}));
    EXPECT_EQ(manager.GetHandler<OtherHandler>(), b);
    EXPECT_EQ(manager.GetHandler<RecordingHandler>(), a);

    journal.entries.clear();
    manager.UnregisterLogHandler(a);
    manager.UnregisterLogHandler(a);
    manager.RegisterLogHandler(a);
    manager.UnregisterAll();
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"a uninit", "a init", "b uninit", "a uninit"}));
    EXPECT_EQ(manager.HandlerCount(), 0u);
}

TEST_F(LogManagerTest, AFailingHandlerStopsTheDeliveryAndReachesTheCaller) {
    auto& manager = LogManager::Instance();
    auto a = std::make_shared<RecordingHandler>(journal, "a");
    auto b = std::make_shared<RecordingHandler>(journal, "b");
    manager.RegisterLogHandler(a);
    manager.RegisterLogHandler(b);
    a->throwOnLog = true;
    EXPECT_THROW(FrameworkLog::LogInfo("T", "m"), runtime::InvalidOperationException);
    EXPECT_EQ(journal.entries.size(), 2u) << "b heard nothing";
}

TEST_F(LogManagerTest, DestroyInstanceForgetsHandlersWithoutUninit) {
    LogManager::Instance().RegisterLogHandler(std::make_shared<RecordingHandler>(journal, "a"));
    LogManager::DestroyInstance();
    EXPECT_EQ(LogManager::Instance().HandlerCount(), 0u);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"a init"});
}

TEST_F(LogManagerTest, AnotherThreadWaitsUntilTheMainThreadDelivers) {
    auto& manager = LogManager::Instance();
    auto a = std::make_shared<RecordingHandler>(journal, "a");
    manager.RegisterLogHandler(a);

    std::atomic<bool> returned = false;
    auto worker = std::async(std::launch::async, [&] {
        FrameworkLog::LogError("Worker", "from afar");
        returned = true;
    });
    // Nothing is delivered, and the worker does not return, until the main thread pumps.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(returned);
    EXPECT_EQ(journal.entries.size(), 1u);
    while (LogManager::PumpMainThread() == 0)
        std::this_thread::yield();
    worker.get();
    EXPECT_TRUE(returned);
    EXPECT_EQ(journal.entries.back(), "a Worker/Error/from afar");
    EXPECT_EQ(a->lastThread, std::this_thread::get_id());
}

TEST_F(LogManagerTest, AnOffThreadCallerGetsTheHandlersErrorOrIsReleasedAtShutdown) {
    auto a = std::make_shared<RecordingHandler>(journal, "a");
    LogManager::Instance().RegisterLogHandler(a);
    a->throwOnLog = true;
    auto failing = std::async(std::launch::async, [] { FrameworkLog::LogInfo("W", "m"); });
    while (LogManager::PumpMainThread() == 0)
        std::this_thread::yield();
    EXPECT_THROW(failing.get(), runtime::InvalidOperationException);

    auto abandoned = std::async(std::launch::async, [] { FrameworkLog::LogInfo("W", "m"); });
    while (LogManager::PendingDeliveries() == 0)
        std::this_thread::yield();
    LogManager::Reset();
    EXPECT_THROW(abandoned.get(), runtime::OperationCanceledException);
}

} // namespace
} // namespace framework
