/*
 * Checks TraceLog's three uses: call lines, list texts and named stopwatches. Call lines and
 * stopwatch results are read back through a LogCapture, which must exist before the calls it is to
 * record, while list texts are compared as return values. The stopwatches run on a time source the
 * test moves by hand, so no test waits.
 */
#include "engine/scene/world.hpp"
#include "runtime/log.hpp"
#include "toolkit/debug/trace_log.hpp"

#include <gtest/gtest.h>
#include <list>

namespace toolkit {
namespace {

using runtime::LogLevel;

// Supplies real callers: Print takes the class and method name from the function it is called in,
// so these names appear in the expected lines.
struct Shop {
    void Spawn(int count, const std::string& name) { TraceLog::Print({{"count", count}, {"name", name}}); }
    void Open() { TraceLog::Print(); }
    template <typename T>
    void Stock(const std::vector<T>& items, const engine::SceneObject& shelf) const {
        TraceLog::Print({{"items", items}, {"shelf", shelf}});
    }
};

TEST(TraceLogTest, CallLinesNameTheCallerAndItsArguments) {
    runtime::LogCapture log;
    Shop shop;
    shop.Spawn(3, "a");
    shop.Open();
    engine::World world;
    shop.Stock(std::vector<float>{1, 2.5f}, world.CreateObject("Shelf"));
    ASSERT_EQ(log.Records().size(), 3u);
    EXPECT_EQ(log.Records()[0].text, "Shop.Spawn( count = 3, name = 'a' )");
    EXPECT_EQ(log.Records()[1].text, "Shop.Open()");
    EXPECT_EQ(log.Records()[2].text, "Shop.Stock( items = [1, 2.5], shelf = Shelf )");
    EXPECT_EQ(log.Records()[0].level, LogLevel::Info);

    // Names the compiler gives: namespaces, templates, operators, free functions.
    struct Case {
        const char* pretty;
        const char* line;
    };
    // Passing signatures as fixed text keeps these cases independent of the compiler in use. The
    // operator case matters because its name contains parentheses itself, so the first one does
    // not start the parameters.
    for (auto c : {Case{"void game::Shop::Spawn(int, const std::string &)", "Shop.Spawn()"},
                   Case{"void Free()", "Free()"},
                   Case{"std::vector<int> Shop::Get(std::map<int, int>) const [T = int]", "Shop.Get()"},
                   Case{"bool Shop::operator()(int)", "Shop.operator()()"}})
        EXPECT_EQ(TraceLog::CallLine(c.pretty, {}), c.line) << c.pretty;
    EXPECT_EQ(TraceLog::ArgumentToString(std::string()), "''");
}

TEST(TraceLogTest, ListsInBothForms) {
    std::list<int> items{1, 2};
    EXPECT_EQ(TraceLog::PrintUntyped(items), "[1, 2]");
    EXPECT_EQ(TraceLog::Print(items), "[1,2]");
    EXPECT_EQ(TraceLog::PrintUntyped(std::vector<int>{}), "[]");
    EXPECT_EQ(TraceLog::Print(std::vector<int>{}), "[]");
    EXPECT_EQ(TraceLog::Print(items, [](int i) { return std::to_string(i * 10); }), "[10,20]");
    EXPECT_EQ(TraceLog::PrintUntyped(std::vector<std::string>{"x", "y"}), "[x, y]");
}

TEST(TraceLogTest, StopwatchesAddUpRunningPeriodsAndForgetOnStop) {
    // The time source captures this variable by reference, so adding to it moves the stopwatches'
    // time.
    std::chrono::nanoseconds now{0};
    auto previous = TraceLog::SetTimeSource([&] { return now; });
    runtime::LogCapture log;
    TraceLog::Start("load");
    // The running periods are 5.5 ms and 7.6 ms, together 13.1 ms, printed as 13. Cutting each to
    // whole milliseconds first would give 12, and counting the pause would give 113.
    now += std::chrono::microseconds(5500);
    TraceLog::Pause("load");
    now += std::chrono::milliseconds(100);
    TraceLog::Start("load");
    now += std::chrono::microseconds(7600);
    TraceLog::Stop("load");
    // The first Stop removed the stopwatch, so this one logs an error, as does pausing a name that
    // was never started.
    TraceLog::Stop("load");
    TraceLog::Pause("other");
    // Restored before the assertions, since a failing ASSERT leaves the test at once and the
    // source would keep a reference to a dead local.
    TraceLog::SetTimeSource(std::move(previous));

    ASSERT_EQ(log.Records().size(), 3u);
    EXPECT_EQ(log.Records()[0].text, "load : 13ms");
    EXPECT_EQ(log.Records()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Records()[1].text, "Timer with message 'load' not found");
    EXPECT_EQ(log.Records()[1].level, LogLevel::Error);
    EXPECT_EQ(log.Records()[2].text, "Timer with message 'other' not found");
}

} // namespace
} // namespace toolkit
