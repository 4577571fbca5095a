/*
 * Checks that a value kept in preferences is read on first use, cached, and stored in a form that
 * depends on its type, with equal writes skipped for plain values but not for lists. The tests set
 * or delete raw keys behind the wrapper's back, which tells a cached value from a fresh read and a
 * skipped write from a real one.
 */
#include "runtime/log.hpp"
#include "toolkit/prefs/stored_value.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace toolkit {
namespace {

enum class Tier { First, Second };

class StoredValueTest : public ::testing::Test {
protected:
    StoredValueTest() {
        registry->Module("Test")
            .Enum<Tier>("Test.Tier")
            .Value("First", Tier::First)
            .Value("Second", Tier::Second);
    }
    runtime::ScopedTypeRegistry registry;
    engine::MemoryPreferences prefs;
};

TEST_F(StoredValueTest, IntegersLoadLazilyAndSkipEqualWrites) {
    StoredValue<int> count(prefs, "count", 0);
    EXPECT_EQ(count.Value(), 0);
    count.SetValue(5);
    EXPECT_EQ(prefs.GetInt("count"), 5);
    prefs.SetInt("count", 9); // changed behind its back: an equal write is skipped
    count.SetValue(5);
    EXPECT_EQ(prefs.GetInt("count"), 9);
    count.Clear();
    EXPECT_FALSE(prefs.HasKey("count"));
    EXPECT_EQ(count.Value(), 0);
}

TEST_F(StoredValueTest, TypesAndTheirStoredForms) {
    StoredValue<double> total(prefs, "total", 0);
    // 0 equals the default, yet the first write to an absent key still stores it.
    total.SetValue(0);
    EXPECT_EQ(prefs.GetString("total"), "0.0");
    total.SetValue(1.5);
    EXPECT_EQ(prefs.GetString("total"), "1.5");
    StoredValue<std::int64_t> first(prefs, "first", 0);
    first.SetValue(5000000000LL);
    EXPECT_EQ(prefs.GetString("first"), "5000000000");
    EXPECT_EQ(StoredValue<std::int64_t>(prefs, "first").Value(), 5000000000LL);

    // The default is true, so a false result proves that the 2 was read and that being nonzero is
    // not enough to count as true.
    prefs.SetInt("flag", 2);
    EXPECT_FALSE(StoredValue<bool>(prefs, "flag", true).Value());

    // Reading accepts the enum name in another case, while writing uses the registered spelling.
    prefs.SetString("tier", "second");
    EXPECT_EQ(StoredValue<Tier>(prefs, "tier").Value(), Tier::Second);
    StoredValue<Tier> tier(prefs, "tier2");
    tier.SetValue(Tier::Second);
    EXPECT_EQ(prefs.GetString("tier2"), "Second");

    StoredValue<double> nan(prefs, "nan", 0);
    nan.SetValue(NAN);
    // If the second write went through, the deleted key would come back.
    prefs.DeleteKey("nan");
    nan.SetValue(NAN);
    EXPECT_FALSE(prefs.HasKey("nan")) << "NaN equals NaN";

    StoredValue<std::vector<int>> list(prefs, "list");
    list.SetValue({1, 2});
    prefs.DeleteKey("list");
    list.SetValue({1, 2});
    EXPECT_EQ(prefs.GetString("list"), "[1,2]") << "lists are written every time";

    StoredValue<std::shared_ptr<std::vector<int>>> none(prefs, "none");
    none.SetValue(nullptr);
    EXPECT_EQ(prefs.GetString("none"), "$null");
    EXPECT_EQ(StoredValue<std::shared_ptr<std::vector<int>>>(prefs, "none").Value(), nullptr);
}

TEST_F(StoredValueTest, LoadFailuresAreLoggedThenThrownAndRetried) {
    runtime::LogCapture log;
    prefs.SetString("tier", "7");
    StoredValue<Tier> tier(prefs, "tier");
    try {
        (void)tier.Value();
        FAIL();
    } catch (const runtime::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Error loading prefs 'tier': Unknown enum (Tier) value: '7'");
    }
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Unknown enum (Tier) value: '7'"));
    // The failed load leaves the value unloaded, so once the key holds a valid name the next read
    // tries again and succeeds.
    EXPECT_FALSE(tier.IsLoaded());
    prefs.SetString("tier", "First");
    EXPECT_EQ(tier.Value(), Tier::First);

    // A double has no null form, so the null marker is an error just like malformed text.
    prefs.SetString("n", "$null");
    EXPECT_THROW((void)StoredValue<double>(prefs, "n").Value(), runtime::Exception);
    prefs.SetString("n", "{oops");
    EXPECT_THROW((void)StoredValue<double>(prefs, "n").Value(), runtime::Exception);
}

} // namespace
} // namespace toolkit
