/*
 * Tests the integer Range and the float RangeF: construction, arithmetic, random draws and their
 * compact JSON form. The constructors put the bounds in order, but the fields can be written
 * directly, so many cases start from crossed fields to show which operations order them and which
 * take them as they stand. Draws are compared with RandomExtensions using twin generators. The
 * JSON case registers the types before it serializes.
 */
#include "foundation/random/global_random.hpp"
#include "foundation/ranges/range.hpp"
#include "foundation/register_types.hpp"
#include "runtime/json/serializer.hpp"

#include <gtest/gtest.h>
#include <set>

namespace foundation {
namespace {

TEST(Range, OrdersOnUseAndComputes) {
    Range r(5, 2);
    EXPECT_EQ(r, Range(2, 5));
    // Both bounds count: 5 - 2 + 1 is 4.
    EXPECT_EQ(r.Length(), 4);
    EXPECT_EQ(r.ToString(), "[2, 5]");
    // The middle, 3.5, is rounded with halves going to the even number; below, 1.5 and 2.5 both
    // give 2.
    EXPECT_EQ(r.GetMiddle(), 4);
    Range raw;
    raw.min = 7;
    raw.max = 3;
    // Printing shows the fields as written, while the range test and the comparison below treat
    // them as 3..7.
    EXPECT_EQ(raw.ToString(), "[7, 3]");
    EXPECT_TRUE(raw.IsInRange(5));
    EXPECT_EQ(raw, Range(3, 7));
    EXPECT_EQ(Range(1, 2).GetMiddle(), 2);
    EXPECT_EQ(Range(2, 3).GetMiddle(), 2);
    EXPECT_EQ(Range(-3, -2).GetMiddle(), -2);
    EXPECT_EQ(Range(4).ToString(), "[4]");
    // The factor is limited to 1 here, unlike in MathEx::Lerp.
    EXPECT_EQ(Range(0, 10).Lerp(2), 10);
    EXPECT_EQ(Range(0, 10).Clamp(-3), 0);
    EXPECT_EQ(Range::Clamp(5, 10, 0), 5); // max(min, min(v, max)), arguments as given
    // Ranges that compare equal must also hash equally.
    EXPECT_EQ(Range(3, 4).GetHashCode(), Range(4, 3).GetHashCode());
}

TEST(Range, SteppedDrawStaysInside) {
    // Stands in for a generator and always picks one end, which makes the limits passed to it
    // visible. As with Random, hi is exclusive.
    struct Fixed {
        int pick; // 0 = lowest, 1 = highest
        int Next(int lo, int hi) { return pick ? hi - 1 : lo; }
    };
    Fixed low{0}, high{1};
    // Range 3..17 by 5 has units 1 to 3; the lowest gives 1 * 5 and the highest 3 * 5.
    EXPECT_EQ(Range(3, 17).GetRandom(low, 5), 5);
    EXPECT_EQ(Range(3, 17).GetRandom(high, 5), 15);
    EXPECT_EQ(Range(-17, -3).GetRandom(low, 5), -15);
    EXPECT_EQ(Range(6, 9).GetRandom(high, 5), 6); // no multiple inside: min
    EXPECT_EQ(Range(3, 17).GetRandom(low, 0), 0);
}

TEST(Range, DrawsCoverBothBoundsAndOrderTheFields) {
    GlobalRandom::Default().Reseed(7);
    Range r;
    r.min = 4; // written out of order: the draw orders it first
    r.max = 2;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(r.GetRandom());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(r, Range(2, 4));

    Random a(11), b(11);
    // Equal results over 20 rounds show that both calls take the same amount from the stream, not
    // just the same first value.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Range(-5, 5).GetRandom(a), RandomExtensions::RandomRange(b, -5, 5));
    EXPECT_EQ(Range(9).GetRandom(), 9);
}

TEST(RangeF, DrawsStayInsideTheOrderedBounds) {
    GlobalRandom::Default().Reseed(3);
    RangeF r;
    r.min = 2.5f;
    r.max = 0.5f;
    for (int i = 0; i < 100; ++i) {
        float x = r.GetRandom();
        EXPECT_TRUE(x >= 0.5f && x <= 2.5f) << x;
    }
    Random a(5), b(5);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(RangeF(-1.0f, 1.0f).GetRandom(a), RandomExtensions::RandomRange(b, -1.0f, 1.0f));
}

TEST(RangeF, Operations) {
    RangeF r(0, 10);
    // A single float value prints both bounds with three decimals, whereas an integer range prints
    // one number.
    EXPECT_EQ(RangeF(4).ToString(), "[4.000, 4.000]");
    EXPECT_EQ(RangeF(0.5f, 0.25f).ToString(), "[0.250, 0.500]");
    // A range of zero length gives 0 instead of dividing by zero.
    EXPECT_EQ(RangeF(3.0f).GetK(3), 0);
    EXPECT_EQ(r.GetK(15), 1);
    EXPECT_EQ(r.GetK(-1), 0);
    // The shift is cut so that the value stays inside: 8 + 5 would pass 10, leaving 2, and 2 - 5
    // would pass 0, leaving -2.
    EXPECT_EQ(r.ClampDelta(8, 5), 2);
    EXPECT_EQ(r.ClampDelta(2, -5), -2);
    EXPECT_EQ(r.ClampDelta(5, 1), 1);
    // A negative factor turns the bounds round, so they are ordered again afterwards.
    EXPECT_EQ(r * -1.0f, RangeF(-10.0f, 0.0f));
    EXPECT_EQ(r / 2.0f, RangeF(0.0f, 5.0f));
    RangeF unordered;
    unordered.min = 3;
    unordered.max = -1;
    // The products are 2 * 3 = 6 and 4 * -1 = -4. Ordering the right side first would give -2 and
    // 12.
    EXPECT_EQ(RangeF(2.0f, 4.0f) * unordered, RangeF(-4.0f, 6.0f)); // bound by bound, then ordered
    EXPECT_EQ(r.GetMiddle(), 5);
    EXPECT_TRUE(RangeF().IsZero());
}

TEST(RangeJson, CompactFormsAndErrors) {
    runtime::ScopedTypeRegistry registry;
    RegisterTypes(*registry);
    runtime::json::JsonSerializer s;
    Range unordered;
    unordered.min = 5;
    unordered.max = 1;
    EXPECT_EQ(s.Serialize(Range(3)), "3");
    EXPECT_EQ(s.Serialize(Range(1, 5)), "[1,5]");
    // Writing keeps crossed fields as they are; reading puts them in order.
    EXPECT_EQ(s.Serialize(unordered), "[5,1]");
    EXPECT_EQ(s.Serialize(RangeF(0.1f)), "0.1");
    EXPECT_EQ(s.Deserialize<Range>("[5, 1]"), Range(1, 5));
    EXPECT_EQ(s.Deserialize<Range>("[7]"), Range(7));
    // Elements after the second are ignored.
    EXPECT_EQ(s.Deserialize<Range>("[1, 2, 3]"), Range(1, 2));
    EXPECT_EQ(s.Deserialize<RangeF>("2"), RangeF(2.0f));
    EXPECT_EQ(s.Deserialize<RangeF>("[2.5]"), RangeF(2.5f));
    // The last entry is 2^32, which does not fit in an int.
    for (const char* bad : {"[]", R"("3")", "null", "2.5", "[1, 2.5]", "4294967296"}) {
        try {
            s.Deserialize<Range>(bad);
            ADD_FAILURE() << bad;
        } catch (const runtime::FormatException& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Error parsing Range from '", 0), 0u) << e.what();
            EXPECT_TRUE(e.Inner()) << bad;
        }
    }
    try {
        s.Deserialize<Range>(R"("3")");
    } catch (const runtime::FormatException& e) {
        // The description joins the outer message and its cause with a colon.
        EXPECT_EQ(e.Describe(),
                  "Error parsing Range from '3': Wrong data for Range type in a json, expected Integer or "
                  "[min, max] but found '3'");
    }
    EXPECT_THROW(s.Deserialize<RangeF>("true"), runtime::FormatException);
}

} // namespace
} // namespace foundation
