/*
 * Pins down the numbers a Halton generator gives, down to the exact float. The generator holds a
 * base, a current index and a maximum index; a draw mirrors the index's digits behind the point,
 * which gives a value from 0 up to but not including 1, and then moves the index on. Integers,
 * list items and weighted choices are scaled from that same value, so the tests can predict them
 * from the index alone. The order of draws inside a test matters, because later expectations rely
 * on the index the earlier draws left.
 */
#include "game/shell/api/quasi_random.hpp"
#include "runtime/log.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game {
namespace {

// Takes the generator by reference, so the draws move the caller's index on.
std::vector<float> Floats(QuasiRandomHalton& random, int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i)
        out.push_back(random.GetNextFloat());
    return out;
}

TEST(QuasiRandomHalton, DrawsTheRadicalInverseOfARunningIndex) {
    QuasiRandomHalton base2(2, 0, 0);
    // Index 5 is 101 in base 2, mirrored to 0.101, which is 1/2 + 1/8 = 0.625. With a maximum of 0
    // the six draws run on without a wrap.
    EXPECT_EQ(Floats(base2, 6), (std::vector<float>{0, 0.5f, 0.25f, 0.75f, 0.125f, 0.625f}));
    // 5 is written 12 in base 3 and its lowest digit comes first: 2/3 + 1/9.
    EXPECT_EQ(QuasiRandomHalton::GetFloat(3, 5), 1.f / 3 * 2 + 1.f / 9 * 1);
    EXPECT_EQ(QuasiRandomHalton::GetFloat(2, -3), 0.f);

    // 17 and 19 draw the base-18 sequence; 18 and others are kept.
    for (int base : {17, 18, 19}) {
        QuasiRandomHalton random(base, 1, 0);
        EXPECT_EQ(random.BaseValue(), 18);
        EXPECT_EQ(random.GetNextFloat(), 1.f / 18);
    }
    QuasiRandomHalton random(5, 0, 0);
    random.SetBaseValue(19);
    EXPECT_EQ(random.BaseValue(), 18);
    random.SetBaseValue(16);
    EXPECT_EQ(random.BaseValue(), 16);

    runtime::LogCapture log;
    QuasiRandomHalton broken(1, 4, 0);
    // Base 1 gives no usable sequence, so the draw falls back to the lower bound, and a single log
    // record gives the reason.
    EXPECT_EQ(broken.GetNextInt(3, 9), 3);
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].text, "invalid halton baseValue");
}

TEST(QuasiRandomHalton, IndexWrapsAfterTheMaximumInclusiveAndRevertsOneStep) {
    QuasiRandomHalton random(2, 3, 4);
    std::vector<int> indices;
    for (int i = 0; i < 8; ++i) {
        indices.push_back(random.CurrentIndex());
        random.GetNextFloat();
    }
    EXPECT_EQ(indices, (std::vector<int>{3, 4, 0, 1, 2, 3, 4, 0}));

    QuasiRandomHalton again(2, 5, 0);
    const int first = again.GetNextInt(0, 100);
    again.RevertIndex();
    EXPECT_EQ(again.GetNextInt(0, 100), first);

    // Just after a wrap the index steps back to -1, which draws 0 and then continues at 0.
    QuasiRandomHalton wrapped(2, 2, 2);
    // This draw uses index 2, the maximum, so the index wraps to 0 and the revert takes it below
    // zero instead of back to 2.
    wrapped.GetNextFloat();
    wrapped.RevertIndex();
    EXPECT_EQ(wrapped.CurrentIndex(), -1);
    EXPECT_EQ(wrapped.GetNextFloat(), 0.f);
    EXPECT_EQ(wrapped.CurrentIndex(), 0);
}

TEST(QuasiRandomHalton, IntegersItemsAndWeightedChoice) {
    QuasiRandomHalton random(2, 1, 0);
    // The upper bound is exclusive: 10 + 0.5 * 4 = 12.
    EXPECT_EQ(random.GetNextInt(10, 14), 12); // 0.5
    EXPECT_EQ(random.GetNextInt(10, 14), 11); // 0.25
    EXPECT_EQ(random.GetCustomInt(2, 3, 0, 8), 6);
    EXPECT_EQ(random.CurrentIndex(), 3); // custom draws keep the index

    const std::vector<std::string> items{"a", "b", "c", "d"};
    EXPECT_EQ(random.GetNextItem(items), "d"); // index 3: 0.75
    const std::vector<std::string> none;
    EXPECT_THROW(random.GetNextItem(none), runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(random.GetNextWeightedRandom(none, [](const std::string&, int) { return 1.f; }),
                 runtime::ArgumentOutOfRangeException);
    EXPECT_EQ(random.CurrentIndex(), 4); // failed draws take no index
    EXPECT_EQ(random.GetNextWeightedRandomIndex(none, [](const std::string&, int) { return 1.f; }), -1);

    // Weights 1, 0, 3 and a draw of 0.3: r = 1.2 skips index 0 (not below 1) and index 1 (0.2 not below 0).
    const std::vector<float> weights{1, 0, 3};
    QuasiRandomHalton fixed(10, 3, 0);
    int calls = 0;
    auto weight = [&](float w, int) {
        ++calls;
        return w;
    };
    EXPECT_EQ(fixed.GetNextWeightedRandomIndex(weights, weight), 2);
    // Three calls add up the total of 4 and three more walk the list, so a weight function must
    // give the same answers both times.
    EXPECT_EQ(calls, 6);
    // Draws past every weight (all zero) land on the last index.
    QuasiRandomHalton half(2, 1, 0);
    EXPECT_EQ(half.GetNextWeightedRandom(items, [](const std::string&, int) { return 0.f; }), "d");
}

TEST(QuasiRandomHalton, DiagnosticsRestoreTheIndex) {
    QuasiRandomHalton random(2, 1, 0);
    EXPECT_EQ(random.TestSequenceToString(3, 0, 4), "2\n1\n3\n");
    // The call above put the index back to 1, so the draws are 0.5, 0.25, 0.75 and 0.125; doubled
    // and cut to whole numbers they give 1, 0, 1, 0.
    EXPECT_EQ(random.TestDistributionToString(4, 0, 2), "1: 2\n0: 2\n");
    const auto counts = random.TestDistribution(4, 0, 2);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts.begin()->first, 1); // first seen first
    const std::vector<std::string> items{"x", "y"};
    EXPECT_EQ(random.TestWeightedRandomSequenceToString(
                  items, [](const std::string&, int) { return 1.f; }, 2),
              "1: y\n0: x\n");
    EXPECT_EQ(random.CurrentIndex(), 1);
}

} // namespace
} // namespace game
