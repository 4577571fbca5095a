/*
 * Checks that dispatching to an empty callback does nothing and in which order a clamp tests its
 * bounds.
 */
#include "framework/utils/action_extensions.hpp"
#include "framework/utils/object_extensions.hpp"

#include <gtest/gtest.h>
#include <string>

namespace framework {
namespace {

TEST(ActionExtensionsTest, DispatchSkipsAnEmptyCallback) {
    // Calling an empty std::function directly would throw std::bad_function_call.
    std::function<void(int, std::string)> none;
    ActionExtensions::Dispatch(none, 1, std::string("x"));

    std::string got;
    std::function<void(int, std::string)> some = [&](int n, std::string s) { got = std::to_string(n) + s; };
    ActionExtensions::Dispatch(some, 4, std::string("b"));
    EXPECT_EQ(got, "4b");
}

TEST(ObjectExtensionsTest, ClampTestsTheUpperBoundFirst) {
    EXPECT_EQ(ObjectExtensions::Clamp(5, 0, 10), 5);
    EXPECT_EQ(ObjectExtensions::Clamp(-1, 0, 10), 0);
    EXPECT_EQ(ObjectExtensions::Clamp(11, 0, 10), 10);
    // 5 is above the maximum 2, so 2 is returned before the minimum 8 is looked at.
    EXPECT_EQ(ObjectExtensions::Clamp(5, 8, 2), 2) << "an inverted range gives max";
    EXPECT_EQ(ObjectExtensions::Clamp(std::string("m"), std::string("a"), std::string("k")), "k");
}

} // namespace
} // namespace framework
