/*
 * Checks that an analytics event keeps the very map it is given, or gets an empty one when given
 * none, and that event arguments carry their values.
 */
#include "framework/analytics/analytics_event.hpp"
#include "framework/utils/event_args.hpp"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(AnalyticsEventTest, AGivenMapIsSharedNotCopied) {
    auto content = std::make_shared<AnalyticsEvent::ContentMap>();
    AnalyticsEvent event("purchase", content);
    // Added after the event was built, so it is visible there only if both hold the same map.
    content->Set("price", std::any(199));
    ASSERT_TRUE(event.Content->Contains("price"));
    EXPECT_EQ(std::any_cast<int>(event.Content->At("price")), 199);

    const AnalyticsEvent plain("start");
    ASSERT_NE(plain.Content, nullptr);
    EXPECT_TRUE(plain.Content->empty());
}

TEST(EventArgsTest, CarriersHoldKeyAndValue) {
    const GenericPairEventArgs<std::string, int> pair("level", 3);
    const GenericEventArg<int>& asValue = pair;
    EXPECT_EQ(pair.Key, "level");
    EXPECT_EQ(asValue.Value, 3);
    EXPECT_EQ(GenericEventArg<int>().Value, 0);
}

} // namespace
} // namespace framework
