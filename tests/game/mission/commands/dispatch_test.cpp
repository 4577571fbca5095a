// The dispatcher runs the processor of a command's exact class, inside the call, and fails for a
// class without one; the container's dispatcher finds every processor bound as one.
#include "commands_fixture.hpp"
#include "game/mission/commands/order_command_processors.hpp"
#include "game/mission/commands/register_command_types.hpp"
#include "runtime/di/container.hpp"

namespace mission_test {
namespace {

using namespace game;

struct BaseProbe : ICommand {};
struct DerivedProbe final : BaseProbe {};

TEST_F(CommandsTest, DispatchRunsTheProcessorOfTheExactClassAtOnce) {
    ecs::Entity& player = Player();
    ecs::Entity& station = Station("tray_1", "Trays");
    dispatcher->Dispatch(InteractionCommand(&station), player);
    ASSERT_EQ(interactions->calls.size(), 1u); // before the call returned
    EXPECT_EQ(interactions->calls[0].requester, &player);
    EXPECT_EQ(interactions->calls[0].command.Station(), &station);

    CommandProcessorTable table;
    auto base = std::make_shared<RecordingProcessor<BaseProbe>>();
    table.Add(base);
    CommandDispatcher exact(std::move(table));
    exact.Dispatch(BaseProbe{}, player);
    EXPECT_EQ(base->calls.size(), 1u);
    // A derived class is not served by its base's processor, and the message names the class.
    try {
        exact.Dispatch(InteractionCommand(&station), player);
        FAIL() << "no processor";
    } catch (const runtime::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "A Command of type: 'Game.Mission.Commands.InteractionCommand' is missing a Processor!");
    }
    EXPECT_THROW(exact.Dispatch(DerivedProbe{}, player), runtime::InvalidOperationException);
    EXPECT_EQ(base->calls.size(), 1u);

    // A processor handed another class, and a second processor for one class, are errors.
    EXPECT_THROW(base->Process(InteractionCommand(&station), player), runtime::InvalidCastException);
    CommandProcessorTable twice;
    twice.Add(std::make_shared<RecordingProcessor<InteractionCommand>>());
    EXPECT_THROW(twice.Add(std::make_shared<RecordingProcessor<InteractionCommand>>()),
                 runtime::InvalidOperationException);
}

TEST_F(CommandsTest, TheContainersDispatcherFindsTheBoundProcessorsOnFirstUse) {
    runtime::di::Container c;
    c.Bind<MissionContext>().FromInstance(Mission());
    c.Bind<IMissionPathFinder>().FromInstance(paths);
    c.Bind<IMovementScene>().FromInstance(scene);
    c.Bind<IStationGroupController>().FromInstance(groups);
    c.Bind<runtime::di::SignalBus>().FromInstance(bus);
    InstallCommandBindings(c);
    // Bound after the dispatcher: the table is built when the first command comes.
    c.Bind<RecordingProcessor<InteractionCommand>, ICommandProcessor>().FromInstance(interactions);

    auto& dispatcher = *c.Resolve<ICommandDispatcher>();
    ecs::Entity& player = Player();
    ecs::Entity& station = Station("tray_1", "Trays");
    dispatcher.Dispatch(InteractionCommand(&station), player);
    EXPECT_EQ(interactions->calls.size(), 1u);
    dispatcher.Dispatch(StationOrderCommand(&station, nullptr), player); // has no effect
    dispatcher.Dispatch(TraversalCommand({5, 0}, nullptr), player);
    EXPECT_EQ(player.Get<CState>(State::None), State::Busy);
    EXPECT_EQ(paths.requests.size(), 1u);
    // The unused trash-can order has a processor but no place in the table.
    EXPECT_NE(c.Resolve<TrashCanOrderCommandProcessor>(), nullptr);
    EXPECT_THROW(dispatcher.Dispatch(TrashCanOrderCommand(&station), player),
                 runtime::InvalidOperationException);
    EXPECT_THROW(dispatcher.Dispatch(CustomerOrderCommand(&station), player),
                 runtime::InvalidOperationException);

    // The signal handlers are the dispatcher's processors.
    runtime::di::SignalBus fresh;
    DeclareMissionSignals(fresh);
    MissionSignalHandlers bound(fresh);
    BindCommandSignals(bound, c);
    EXPECT_TRUE(bound.IsBound<StationReadySignal>());
    EXPECT_TRUE(bound.IsBound<TraversalCompleteSignal>());
    fresh.Fire(TraversalCompleteSignal{&player});
    EXPECT_EQ(player.Get<CState>(State::None), State::Idle);
}

} // namespace
} // namespace mission_test
