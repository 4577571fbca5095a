/*
 * Runs path searches over small grids and checks the points that come back: detours, smoothing,
 * corner rules, blocked or off-grid ends, unreachable targets and queued requests. The fixture's
 * finder reads its grid live, so cells marked after construction change the next search. Direct
 * searches return their path at once, while queued ones answer through callbacks during
 * ProcessRequests.
 */
#include "engine/navigation/path_finder.hpp"
#include "runtime/errors.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Starting at 1 keeps an empty or one-point path at length 0 without computing size() - 1.
float Length(const std::vector<Vector2>& path) {
    float sum = 0;
    for (size_t i = 1; i < path.size(); ++i)
        sum += Distance(path[i - 1], path[i]);
    return sum;
}

/// Every leg stays on walkable cells.
void ExpectWalkable(const NavGrid& grid, const std::vector<Vector2>& path, size_t from = 0) {
    // Passing from = 1 skips the leg between points 0 and 1, which a start inside a wall needs.
    for (size_t i = from + 1; i < path.size(); ++i)
        EXPECT_TRUE(grid.HasLineOfSight(path[i - 1], path[i])) << i;
}

class PathTest : public ::testing::Test {
protected:
    // 20 x 10 cells of 10 units; a wall at x 90..110 from the floor up to y 80.
    PathTest()
        : grid({0, 0}, 10, 20, 10)
        , finder(grid) {
        grid.MarkRect({90, 0, 20, 80}, false);
    }
    // Declared before the finder because members are built in this order and the finder takes the
    // grid.
    NavGrid grid;
    PathFinder finder;
};

TEST_F(PathTest, GoesAroundTheWallAndSmoothingShortens) {
    Vector2 start{15, 15}, target{185, 15};
    auto raw = finder.FindPath(start, target, false);
    auto smooth = finder.FindPath(start, target);
    // A straight line at y 15 would cross the wall, so at least one point must lie between the
    // ends.
    ASSERT_GE(smooth.size(), 3u);
    EXPECT_EQ(smooth.front(), start);
    EXPECT_EQ(smooth.back(), target);
    ExpectWalkable(grid, raw);
    ExpectWalkable(grid, smooth);
    EXPECT_LT(Length(smooth), Length(raw));
    EXPECT_LT(smooth.size(), raw.size());
    for (auto& p : smooth)
        EXPECT_FALSE(p.x > 90 && p.x < 110 && p.y < 80); // never through the wall
}

TEST_F(PathTest, NoCornerCutting) {
    NavGrid g({0, 0}, 1, 3, 3);
    g.SetWalkable({1, 0}, false);
    g.SetWalkable({0, 1}, false);
    PathFinder f(g);
    // (0,0) is closed in by its two side cells: the diagonal to (1,1) squeezes between them.
    auto path = f.FindPath({0.5f, 0.5f}, {2.5f, 2.5f});
    // With no legal step the path holds just the start, not an empty list.
    ASSERT_EQ(path.size(), 1u);
    EXPECT_FALSE(g.HasLineOfSight({0.5f, 0.5f}, {1.5f, 1.5f}));
    EXPECT_THROW(g.SetWalkable({3, 0}, true), runtime::ArgumentOutOfRangeException);
}

TEST_F(PathTest, BlockedTargetSnapsAndBlockedStartSteppedOff) {
    // Inside the wall, nearer its left face.
    auto path = finder.FindPath({15, 15}, {93, 40});
    // From (93, 40) the left face is 3 units away, the right 17 and the top 40, so x moves to 90
    // and y stays.
    EXPECT_NEAR(path.back().x, 90, 0.1f);
    EXPECT_NEAR(path.back().y, 40, 0.1f);
    ExpectWalkable(grid, path);
    // Off the grid to the right.
    path = finder.FindPath({15, 15}, {400, 50});
    EXPECT_NEAR(path.back().x, 200, 0.1f);
    EXPECT_NEAR(path.back().y, 50, 0.1f);

    // This start lies in column 10. The centre at (115, 45) is about 14 units away, the one across
    // the wall at (85, 45) about 16.
    path = finder.FindPath({101, 44}, {185, 15});
    EXPECT_EQ(path.front(), Vector2(101, 44));
    EXPECT_EQ(path[1], Vector2(115, 45)); // the nearest walkable cell's centre
    EXPECT_EQ(path.back(), Vector2(185, 15));
    ExpectWalkable(grid, path, 1);
}

TEST_F(PathTest, UnreachableGoesToTheClosestReachableCell) {
    grid.MarkRect({90, 0, 20, 100}, false); // the wall now closes the room
    auto path = finder.FindPath({15, 15}, {185, 15});
    EXPECT_LT(path.back().x, 90);
    EXPECT_EQ(path.front(), Vector2(15, 15));
    grid.Fill(false);
    // Even with every cell blocked, the answer is the start alone.
    EXPECT_EQ(finder.FindPath({15, 15}, {185, 15}), std::vector<Vector2>{Vector2(15, 15)});
}

TEST_F(PathTest, PolygonsMarkCells) {
    NavGrid g({0, 0}, 1, 10, 10);
    const Vector2 triangle[] = {{0, 0}, {10, 0}, {0, 10}};
    g.MarkPolygon(triangle, false);
    EXPECT_FALSE(g.IsWalkable({1, 1}));
    // Cell (8, 8) lies beyond the slanted edge x + y = 10, whereas (1, 1) lies well within it.
    EXPECT_TRUE(g.IsWalkable({8, 8}));
    // Reading outside the grid answers false, while SetWalkable throws there.
    EXPECT_FALSE(g.IsWalkable({-1, 0}));
}

TEST_F(PathTest, RequestsAnswerOncePerRequestInOrderAndDeterministically) {
    std::vector<std::vector<Vector2>> answers;
    finder.RequestPath({15, 15}, {185, 15}, [&](const auto& p) { answers.push_back(p); });
    int cancelled = finder.RequestPath({15, 15}, {15, 85}, [&](const auto&) { ADD_FAILURE(); });
    finder.RequestPath({15, 15}, {185, 15}, [&](const auto& p) {
        answers.push_back(p);
        finder.RequestPath({0, 0}, {1, 1}, [&](const auto& q) { answers.push_back(q); });
    });
    finder.CancelRequest(cancelled);
    EXPECT_EQ(answers.size(), 0u); // nothing answers inside the request
    // The cancelled request is not counted, and the one queued from inside a callback waits for
    // the next call, so a callback that keeps requesting cannot extend the current round.
    EXPECT_EQ(finder.ProcessRequests(), 2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(answers[0], finder.FindPath({15, 15}, {185, 15}));
    EXPECT_EQ(finder.PendingRequests(), 1);
    EXPECT_EQ(finder.ProcessRequests(), 1);
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_EQ(finder.ProcessRequests(), 0);
}

} // namespace
} // namespace engine
