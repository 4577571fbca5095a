/*
 * Raises events whose handlers change the list of subscribers while it is being walked, then
 * checks how exceptions describe their causes. Unsubscribe leaves a handler in the raise that is
 * already running, whereas destroying its Connection takes it out at once.
 */
#include "runtime/errors.hpp"
#include "runtime/event.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace runtime {
namespace {

TEST(Event, RaisesSnapshotInSubscriptionOrder) {
    Event<int> event;
    std::vector<std::string> calls;
    Connection second;
    auto first = event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Explicit removal keeps the running raise's snapshot; a new subscription waits for the next.
        second.Unsubscribe();
        event.SubscribeForever([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    // Assigned after `first` is subscribed, which makes it second in order. The first handler sees
    // this value through its reference when the raise begins.
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1"}));
    // Otherwise Raise(2) would also log "first 2" and add another late handler.
    first.Disconnect();
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late 2"}));
}

TEST(Event, DestroyedConnectionIsSkippedMidRaise) {
    Event<> event;
    int calls = 0;
    // Held by pointer so that the first handler can destroy the connection itself in the middle of
    // the raise.
    auto victim = std::make_unique<Connection>();
    auto killer = event.Subscribe([&] { victim.reset(); });
    *victim = event.Subscribe([&] { ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 0);
}

TEST(Event, ThrowingHandlerStopsTheRaise) {
    Event<> event;
    int after = 0;
    auto a = event.Subscribe([] { throw InvalidOperationException("boom"); });
    auto b = event.Subscribe([&] { ++after; });
    // The exception leaves Raise unchanged in type, and handlers later in the order are not
    // called.
    EXPECT_THROW(event.Raise(), InvalidOperationException);
    EXPECT_EQ(after, 0);
}

TEST(Event, ConnectionOutlivingEventIsHarmless) {
    Connection c;
    {
        Event<> event;
        c = event.Subscribe([] {});
        EXPECT_TRUE(c.Connected());
    }
    EXPECT_FALSE(c.Connected());
    // With the event gone, disconnecting must do nothing, however often it is repeated.
    c.Disconnect();
    c.Disconnect();
}

TEST(Exception, DescribeListsInnerCauses) {
    auto inner = std::make_exception_ptr(FormatException("bad digit"));
    ArgumentException outer("cannot read", "text", inner);
    EXPECT_EQ(outer.Message(), "cannot read (Parameter 'text')");
    EXPECT_EQ(outer.Describe(), "cannot read (Parameter 'text'): bad digit");
    EXPECT_TRUE(IsCancellation(std::make_exception_ptr(OperationCanceledException())));
    EXPECT_FALSE(IsCancellation(inner));
}

} // namespace
} // namespace runtime
