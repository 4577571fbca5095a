// When queued commands run: one a frame from a free entity's main queue, oldest first; the steps of an
// interaction one a frame while the player is not waiting; a wait released by the group's state.
#include "commands_fixture.hpp"

namespace mission_test {
namespace {

using namespace game;

TEST_F(CommandsTest, AFreeGroupTakesOneCommandAFrameOldestFirstAndABusyOneKeepsThem) {
    ecs::Entity& station = Station("oven_1", "Ovens");
    ecs::Entity& group = Group("Ovens", station);
    for (const char* name : {"a", "b", "c"})
        Queue(group).Add(std::make_shared<NamedCommand>(name));
    int commits = 0;
    auto& queues = Mission().AllOf<CCommandBuffer>();
    auto connection =
        queues.OnEntityUpdated.Subscribe([&](ecs::Group&, ecs::Entity& e, int, const ecs::ComponentPtr&,
                                             const ecs::ComponentPtr&) { commits += &e == &group; });

    struct Case {
        State state;
        bool takes;
    };
    for (Case c : {Case{State::Busy, false}, Case{State::Ready, false}, Case{State::Complete, false},
                   Case{State::Interacting, false}, Case{State::Disabled, false}, Case{State::Idle, true},
                   Case{State::ReadyNonExclusive, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        group.Set<CState>(c.state);
        const std::size_t before = Queue(group).Count();
        const int commitsBefore = commits;
        Step();
        EXPECT_EQ(Queue(group).Count(), c.takes ? before - 1 : before);
        EXPECT_EQ(commits - commitsBefore, c.takes ? 1 : 0); // observers see the shorter queue
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));

    // A command that makes its requester busy holds back the rest of the queue.
    named->onProcess = [&](const NamedCommand& command, ecs::Entity& requester) {
        ran.push_back(command.name);
        requester.Set<CState>(State::Busy);
    };
    Queue(group).Add(std::make_shared<NamedCommand>("d"));
    group.Set<CState>(State::Idle);
    Step();
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Queue(group).Count(), 1u);
    group.Set<CState>(State::Idle);
    Step();
    EXPECT_EQ(ran.back(), "d");
}

TEST_F(CommandsTest, InteractionStepsRunWhileThePlayerDoesNotWaitAndTheEndFreesIt) {
    ecs::Entity& player = Player();
    ecs::Entity& station = Station("oven_1", "Ovens");
    ecs::Entity& group = Group("Ovens", station);
    group.Set<CState>(State::Busy);
    player.Set<CInteracting>(&station);
    Steps(player).Add(std::make_shared<AwaitStateCommand>(&station, &group, State::Ready));
    Steps(player).Add(std::make_shared<NamedCommand>("collect"));

    Step(); // the wait starts: the group, not the station, is awaited
    EXPECT_EQ(player.Get<CState>(State::None), State::Interacting);
    ASSERT_TRUE(player.Has<CAwaitingStation>());
    EXPECT_EQ(player.Get<CAwaitingStation>()->Value.Target(), &group);
    Step();
    Step();
    EXPECT_TRUE(ran.empty()); // still producing

    group.Set<CState>(State::Ready);
    Step(); // released at the end of this frame
    EXPECT_FALSE(player.Has<CAwaitingStation>());
    EXPECT_EQ(player.Get<CState>(State::None), State::Busy);
    EXPECT_TRUE(ran.empty());
    Step(); // the next step of the interaction
    EXPECT_EQ(ran, (std::vector<std::string>{"collect"}));
    EXPECT_TRUE(player.Has<CInteracting>());
    Step(); // nothing left: the interaction is over
    EXPECT_EQ(player.Get<CState>(State::None), State::Idle);
    EXPECT_FALSE(player.Has<CInteracting>());
}

// A wait outlives its group when the group is destroyed mid-production. A newcomer that takes the
// freed entity object is not the awaited group: the player goes on instead of waiting for the newcomer
// to reach the state, which it may never do.
TEST_F(CommandsTest, AWaitWhoseGroupWasDestroyedAndReusedReleasesThePlayer) {
    ecs::Entity& player = Player();
    ecs::Entity& station = Station("oven_1", "Ovens");
    ecs::Entity& group = Group("Ovens", station);
    ecs::Entity& tray = Station("tray_1", "Trays");
    group.Set<CState>(State::Busy);
    player.Set<CInteracting>(&station);
    Steps(player).Add(std::make_shared<AwaitStateCommand>(&station, &group, State::Ready));
    Step();
    ASSERT_TRUE(player.Has<CAwaitingStation>());

    group.Destroy();
    ecs::Entity& newcomer = Group("Trays", tray); // Idle
    ASSERT_EQ(&newcomer, &group) << "the context hands out the freed entity object again";
    Step();
    EXPECT_FALSE(player.Has<CAwaitingStation>());
    EXPECT_EQ(player.Get<CState>(State::None), State::Busy);
    EXPECT_EQ(newcomer.Get<CState>(State::None), State::Idle);
}

TEST_F(CommandsTest, AWaitForAStateTheGroupHasEndsInTheFrameItStarts) {
    ecs::Entity& player = Player();
    ecs::Entity& station = Station("tray_1", "Trays");
    ecs::Entity& group = Group("Trays", station); // Idle
    player.Set<CInteracting>(&station);
    Steps(player).Add(std::make_shared<AwaitStateCommand>(&station, &group, State::Idle));
    Step();
    EXPECT_FALSE(player.Has<CAwaitingStation>());
    EXPECT_EQ(player.Get<CState>(State::None), State::Busy);
    Step();
    EXPECT_EQ(player.Get<CState>(State::None), State::Idle);

    // Queued interaction steps and a main-queue command can run in one frame; the main queue still
    // gives one a frame.
    player.Set<CInteracting>(&station);
    Steps(player).Add(std::make_shared<NamedCommand>("step"));
    Queue(player).Add(std::make_shared<NamedCommand>("main 1"));
    Queue(player).Add(std::make_shared<NamedCommand>("main 2"));
    Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"main 1", "step"}));
}

TEST_F(CommandsTest, CommandsReadInTheQueuesText) {
    auto rose = Item("rose");
    QueueCommandBuffer queue;
    queue.Add(std::make_shared<ItemProductionCommand>(nullptr, rose.get(), 3.f, State::Ready));
    queue.Add(std::make_shared<WateringPlantsCommand>(2.f));
    queue.Add(std::make_shared<ScrapPlantsCommand>(1.f));
    queue.Add(std::make_shared<GrowPlantsGroupCommand>(1.f));
    queue.Add(std::make_shared<TrashCanOrderCommand>(nullptr));
    queue.Add(std::make_shared<GenerateCustomerCommand>());
    EXPECT_EQ(Texts(queue),
              (std::vector<std::string>{"Producing rose", "Watering", "Scrapping plants", "Growing plants",
                                        "TrashCanOrderCommand", "GenerateCustomerCommand"}));
    EXPECT_EQ(queue.ToString(), "ItemProductionCommand\nWateringPlantsCommand\nScrapPlantsCommand\n"
                                "GrowPlantsGroupCommand\nTrashCanOrderCommand\nGenerateCustomerCommand");
}

} // namespace
} // namespace mission_test
