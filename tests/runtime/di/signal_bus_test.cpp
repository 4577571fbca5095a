/*
 * Checks a signal bus on which each signal type must be declared once before it is subscribed to
 * or fired. A fire runs the handlers synchronously, so the tests read the captured counters and
 * vectors right after it. Each accepted subscription is kept in a Connection that decides how long
 * its handler stays active.
 */
#include "runtime/di/signal_bus.hpp"
#include "runtime/errors.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace runtime;
using namespace runtime::di;

struct OrderPaid {
    int amount;
};
struct StationReady {};

TEST(SignalBusTest, FireCallsTheHandlersAtOnceInSubscriptionOrder) {
    SignalBus bus;
    bus.Declare<OrderPaid>();
    std::vector<int> seen;
    auto first = bus.Subscribe<OrderPaid>([&](const OrderPaid& s) { seen.push_back(s.amount); });
    auto second = bus.Subscribe<OrderPaid>([&](const OrderPaid& s) { seen.push_back(-s.amount); });
    bus.Fire(OrderPaid{5});
    EXPECT_EQ(seen, (std::vector<int>{5, -5}));
    // Only the second handler goes, so the next fire adds 6 without a -6 after it.
    second.Disconnect();
    bus.Fire(OrderPaid{6});
    EXPECT_EQ(seen, (std::vector<int>{5, -5, 6}));
}

TEST(SignalBusTest, UndeclaredOrTwiceDeclaredSignalsAreErrors) {
    SignalBus bus;
    EXPECT_THROW(bus.Fire(StationReady{}), InvalidOperationException);
    EXPECT_THROW(auto c = bus.Subscribe<StationReady>([](const StationReady&) {}), InvalidOperationException);
    bus.Declare<StationReady>();
    EXPECT_TRUE(bus.IsDeclared<StationReady>());
    EXPECT_FALSE(bus.IsDeclared<OrderPaid>());
    EXPECT_THROW(bus.Declare<StationReady>(), InvalidOperationException);
    EXPECT_NO_THROW(bus.Fire(StationReady{})); // declared, nobody listening
}

TEST(SignalBusTest, AFireUsesTheHandlersOfItsStart) {
    SignalBus bus;
    bus.Declare<StationReady>();
    int late = 0, dropped = 0;
    // Both are declared ahead of the adder because its lambda captures them by reference. Being
    // outside the lambda, `added` also keeps the late handler subscribed until the second fire.
    Connection added, victim;
    auto adder = bus.Subscribe<StationReady>([&](const StationReady&) {
        if (!added.Connected())
            added = bus.Subscribe<StationReady>([&](const StationReady&) { ++late; });
        victim.Disconnect(); // a destroyed subscriber is skipped even mid-fire
    });
    victim = bus.Subscribe<StationReady>([&](const StationReady&) { ++dropped; });
    // The adder runs first, so the late handler misses this fire and the victim is dropped before
    // its turn.
    bus.Fire(StationReady{});
    EXPECT_EQ(late, 0);
    EXPECT_EQ(dropped, 0);
    bus.Fire(StationReady{});
    EXPECT_EQ(late, 1);
}

} // namespace
