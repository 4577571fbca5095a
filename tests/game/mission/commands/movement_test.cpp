// A tap walks the player to the tapped point along the found path at 900 units a second and then
// interacts; full queues drop silently; a waiting payment is collected without a walk; carrying the
// watering can to plants ends the walk at their stand point.
#include "commands_fixture.hpp"
#include "game/mission/movement/nav_grid_path_finder.hpp"
#include "game/mission/movement/point_path_traversal.hpp"
#include "test_paths.hpp"

#include <fstream>
#include <regex>
#include <string>

namespace mission_test {
namespace {

using namespace game;
using engine::Vector2;

TEST_F(CommandsTest, ATapWalksToTheTappedPointFrameByFrameAndThenInteracts) {
    ecs::Entity& player = Player({0, 0});
    ecs::Entity& station = Station("tray_1", "Trays");
    Group("Trays", station);
    EXPECT_FALSE(player.Has<CMovementDirection>()); // no walk yet
    Step();                                         // nothing to do, nothing read

    factory.CreateTapEvent(Vector2{1200, -30}, &station); // world (200, -30)
    Step(); // input comes after the queues in a frame: both commands wait
    EXPECT_EQ(EventCount(), 0);
    EXPECT_EQ(Texts(Queue(player)), (std::vector<std::string>{"TraversalCommand", "InteractionCommand"}));
    EXPECT_TRUE(paths.requests.empty());

    Step(); // the walk starts: a path is asked for and the queue waits
    EXPECT_EQ(player.Get<CState>(State::None), State::Busy);
    ASSERT_EQ(paths.requests.size(), 1u);
    EXPECT_EQ(paths.requests[0].start, (Vector2{0, 0}));
    EXPECT_EQ(paths.requests[0].end, (Vector2{200, -30}));
    EXPECT_EQ(Texts(Queue(player)), (std::vector<std::string>{"InteractionCommand"}));

    Step(); // no path yet: the player waits where it is
    EXPECT_EQ(player.Get<CLogicPosition>()->Value, (Vector2{0, 0}));
    EXPECT_EQ(Queue(player).Count(), 1u);
    paths.Answer(std::vector<Vector2>{{0, 0}, {100, 0}, {100, -30}, {200, -30}});

    Step(0); // a stopped clock moves nothing
    EXPECT_EQ(player.Get<CLogicPosition>()->Value, (Vector2{0, 0}));
    EXPECT_EQ(player.Get<CMovementDirection>()->Value, (MovementFlags{false, false}));

    Step(1 / 16.f); // 56.25 units along the first leg
    EXPECT_EQ(player.Get<CLogicPosition>()->Value, (Vector2{56.25f, 0}));
    EXPECT_EQ(player.Get<CMovementDirection>()->Value, (MovementFlags{false, true}));
    EXPECT_EQ(scene.objects[&player], (Vector2{0, 0})); // the view follows a frame behind

    Step(1 / 16.f); // 43.75 to the corner, then 12.5 down
    EXPECT_EQ(player.Get<CLogicPosition>()->Value, (Vector2{100, -12.5f}));
    EXPECT_EQ(player.Get<CMovementDirection>()->Value, (MovementFlags{true, true}));
    EXPECT_EQ(scene.objects[&player], (Vector2{56.25f, 0}));
    EXPECT_TRUE(interactions->calls.empty());

    Step(1.0f); // more than is left: the walk ends on the last point
    EXPECT_EQ(player.Get<CLogicPosition>()->Value, (Vector2{200, -30}));
    EXPECT_EQ(player.Get<CState>(State::None), State::Idle);
    EXPECT_FALSE(player.Has<CTraversal>());
    EXPECT_TRUE(interactions->calls.empty());

    Step(1.0f); // the tap's interaction comes next
    ASSERT_EQ(interactions->calls.size(), 1u);
    EXPECT_EQ(interactions->calls[0].command.Station(), &station);
    EXPECT_EQ(interactions->calls[0].requester, &player);
    EXPECT_EQ(scene.objects[&player], (Vector2{200, -30}));
}

TEST_F(CommandsTest, TheSpeedBoosterAndAnEmptyPath) {
    ecs::Entity& player = Player({0, 0});
    Mission().Set<CMovementSpeedUp>(2.f);
    dispatcher->Dispatch(TraversalCommand({1000, 0}, nullptr), player);
    paths.Answer();
    Step(0.5f);
    EXPECT_EQ(player.Get<CLogicPosition>()->Value, (Vector2{900, 0}));

    // An empty path ends the walk where the player stands; the interaction still follows.
    ecs::Entity& station = Station("tray_1", "Trays");
    Group("Trays", station);
    Step();
    factory.CreateTapEvent(Vector2{1000, 0}, &station);
    Step();
    Step();
    paths.Answer(std::vector<Vector2>{});
    Step();
    EXPECT_EQ(player.Get<CLogicPosition>()->Value, (Vector2{1000, 0}));
    EXPECT_EQ(player.Get<CState>(State::None), State::Idle);
    Step();
    EXPECT_EQ(interactions->calls.size(), 1u);
}

TEST_F(CommandsTest, AFullQueueDropsWhatDoesNotFitSilently) {
    ecs::Entity& player = Player(); // four places
    ecs::Entity& station = Station("tray_1", "Trays");
    ecs::Entity& group = Group("Trays", station);
    player.Set<CState>(State::Busy); // walking: the queue only grows
    Queue(player).Add(std::make_shared<NamedCommand>("earlier"));
    factory.CreateTapEvent(Vector2{1100, 0}, &station); // two places
    factory.CreateTapEvent(Vector2{1200, 0}, &station); // one place: the walk fits, the interaction not
    factory.CreateTapEvent(Vector2{1300, 0}, &station); // none
    Step();
    EXPECT_EQ(Texts(Queue(player)), (std::vector<std::string>{"ICommand", "TraversalCommand",
                                                              "InteractionCommand", "TraversalCommand"}));
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(EventCount(), 0);

    // A waiting payment is collected at once, full queue or not, with no walk.
    group.Set<CCollectingPayment>(nullptr);
    factory.CreateSwipeEvent(Vector2{}, &station);
    factory.CreateTapEvent(Vector2{1500, 0}, &station);
    Step();
    ASSERT_EQ(requests->calls.size(), 2u);
    EXPECT_EQ(requests->calls[0].requester, &player);
    EXPECT_EQ(requests->calls[0].command.Station(), &station);
    EXPECT_EQ(requests->calls[0].command.Group(), &group);
    EXPECT_EQ(requests->calls[0].command.Target(), &player);
    EXPECT_EQ(Queue(player).Count(), 4u);
    EXPECT_EQ(EventCount(), 0);

    // A swipe elsewhere does nothing; events are destroyed even with no player to act.
    group.Remove<CCollectingPayment>();
    factory.CreateSwipeEvent(Vector2{}, &station);
    player.Destroy();
    factory.CreateTapEvent(Vector2{1000, 0}, &station);
    Step();
    EXPECT_EQ(EventCount(), 0);

    // With no bound the player's queue takes everything.
    QueueCommandBuffer unbounded(0);
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(unbounded.Add(std::make_shared<NamedCommand>("x")));
}

// A player queues four or five taps ahead; with the queue the game ships, four taps made in the same
// frame while the florist is busy all walk and all interact, none is cut short.
TEST_F(CommandsTest, FourQuickTapsAreAllCarriedOutWithTheShippedQueue) {
    std::ifstream file(std::string(PETAL_SOURCE_DIR) + "/content/tables/db/player_model.json");
    ASSERT_TRUE(file) << "player_model.json";
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found, std::regex("\"ActionsQueueSize\"\\s*:\\s*(\\d+)")));
    const int shipped = std::stoi(found[1].str());

    ecs::Entity& player = Player({0, 0});
    player.Set<CCommandBuffer>(std::make_shared<QueueCommandBuffer>(shipped));
    ecs::Entity& station = Station("tray_1", "Trays");
    Group("Trays", station);
    player.Set<CState>(State::Busy); // still on an earlier walk
    for (float x : {1100.f, 1200.f, 1300.f, 1400.f})
        factory.CreateTapEvent(Vector2{x, 0}, &station);
    Step();
    player.Set<CState>(State::Idle);
    std::vector<float> walkedTo;
    for (int frame = 0; frame < 100 && interactions->calls.size() < 4; ++frame) {
        Step(1.0f);
        while (!paths.requests.empty()) {
            walkedTo.push_back(paths.requests.front().end.x);
            paths.Answer();
        }
    }
    EXPECT_EQ(walkedTo, (std::vector<float>{100, 200, 300, 400}));
    EXPECT_EQ(interactions->calls.size(), 4u) << "queue of " << shipped;
}

TEST_F(CommandsTest, CarryingTheWateringCanToPlantsEndsAtTheirStandPoint) {
    ecs::Entity& player = Player({0, 0});
    ecs::Entity& pot = Station("pot_1", "Pots");
    Group("Pots", pot);
    auto can = Item("watering_can");
    factory.CreateItemEntity(*can, player);

    struct Case {
        bool facesRight;
    };
    for (Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.facesRight);
        scene.stands[&pot] = WateringStandPoint{{120, -40}, c.facesRight};
        factory.CreateTapEvent(Vector2{1300, 10}, &pot);
        Step();
        Step();
        ASSERT_EQ(paths.requests.size(), 1u);
        EXPECT_EQ(paths.requests[0].end, (Vector2{120, -40}));
        paths.Answer(std::vector<Vector2>{player.Get<CLogicPosition>()->Value, {100, -40}});
        Step(1.f);
        EXPECT_EQ(player.Get<CLogicPosition>()->Value, (Vector2{120, -40})); // the stand point is appended
        EXPECT_EQ(player.Get<CMovementDirection>()->Value, (MovementFlags{false, c.facesRight}));
        EXPECT_FALSE(player.Has<CDirectionAfterMovement>());
        Step(); // the interaction
        player.Set<CLogicPosition>(Vector2{0, 0});
    }

    // Without the can the tapped point stands.
    Mission().AllOf<CItem>().ToArray()[0]->Destroy();
    factory.CreateTapEvent(Vector2{1300, 10}, &pot);
    Step();
    Step();
    ASSERT_EQ(paths.requests.size(), 1u);
    EXPECT_EQ(paths.requests[0].end, (Vector2{300, 10}));
}

TEST_F(CommandsTest, APathForAPlayerThatIsGoneIsDropped) {
    ecs::Entity& player = Player();
    dispatcher->Dispatch(TraversalCommand({10, 0}, nullptr), player);
    player.Destroy();
    ecs::Entity& next = Player(); // may reuse the same entity object
    paths.Answer();
    EXPECT_FALSE(next.Has<CTraversal>());
}

TEST(PointPathTraversalTest, EndsAndEdges) {
    bool done = false;
    PointPathTraversal none({});
    EXPECT_EQ(none.AdvancePos({3, 4}, 10, done), (Vector2{3, 4}));
    EXPECT_TRUE(done);

    PointPathTraversal twice({{0, 0}, {0, 0}, {0, 0}, {10, 0}});
    EXPECT_EQ(twice.AdvancePos({0, 0}, 0, done), (Vector2{0, 0})); // on a point with nothing to cover
    EXPECT_FALSE(done);
    EXPECT_EQ(twice.AdvancePos({0, 0}, 4, done), (Vector2{4, 0}));
    EXPECT_FALSE(done);
    EXPECT_EQ(twice.AdvancePos({4, 0}, 100, done), (Vector2{10, 0}));
    EXPECT_TRUE(done);
    EXPECT_TRUE(twice.PathCompleted());
}

TEST_F(CommandsTest, WalksFollowTheNavigationGridAroundAWall) {
    engine::NavGrid grid({0, 0}, 10, 20, 20);
    grid.MarkRect(engine::Rect{90, 0, 20, 150}, false); // a wall from the floor up to y = 150
    NavGridPathFinder finder(std::move(grid));
    TraversalCommandProcessor walk(Mission(), finder, scene);
    CommandProcessorTable table;
    table.Add(std::shared_ptr<ICommandProcessor>(&walk, [](ICommandProcessor*) {}));
    CommandDispatcher real(std::move(table));

    ecs::Entity& player = Player({15, 15});
    real.Dispatch(TraversalCommand({185, 15}, nullptr), player);
    EXPECT_EQ(finder.PendingRequests(), 1);
    finder.Tick();
    ASSERT_TRUE(player.Has<CTraversal>());
    const auto& path = static_cast<const PointPathTraversal&>(*player.Get<CTraversal>()->Value).Path();
    ASSERT_GE(path.size(), 3u);
    EXPECT_EQ(path.front(), (Vector2{15, 15}));
    for (const Vector2& point : path)
        EXPECT_TRUE(point.x < 90 || point.x >= 110 || point.y >= 150);
    handlers.Clear();
    handlers.Bind<TraversalCompleteSignal>(
        [&](const TraversalCompleteSignal& s) { walk.OnTraversalComplete(s); });
    for (int frame = 0; frame < 100 && player.Has<CTraversal>(); ++frame)
        Step(1 / 60.f);
    EXPECT_EQ(player.Get<CState>(State::None), State::Idle);
    EXPECT_NEAR(player.Get<CLogicPosition>()->Value.x, 185, 10);
    EXPECT_NEAR(player.Get<CLogicPosition>()->Value.y, 15, 10);
}

} // namespace
} // namespace mission_test
