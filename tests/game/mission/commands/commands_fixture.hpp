// A hand-built mission for the command and movement systems: the real dispatcher, queues, waits and
// walking, with a fake path finder, a fake scene and a fake group lookup, run frame by frame on a
// stepped clock in the logic order of a mission.
#pragma once

#include "../mission_fixture.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/api/movement_scene.hpp"
#include "game/mission/api/path_finding.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/mission/commands/await_state.hpp"
#include "game/mission/commands/command_dispatcher.hpp"
#include "game/mission/commands/queue_systems.hpp"
#include "game/mission/mission_ecs_factory.hpp"
#include "game/mission/movement/input_system.hpp"
#include "game/mission/movement/movement_systems.hpp"
#include "game/mission/movement/traversal_command_processor.hpp"
#include "runtime/di/signal_bus.hpp"

#include <map>

namespace mission_test {

/// Keeps each request until `Answer` gives it a path: by default the straight line from start to end.
class FakePathFinder final : public game::IMissionPathFinder {
public:
    // One pending path question. The callback is stored, not run, so a test can look at the
    // endpoints or let frames pass before the path arrives.
    struct Request {
        engine::Vector2 start, end;
        PathCallback callback;
    };
    void RequestPath(engine::Vector2 start, engine::Vector2 end, PathCallback onFound) override {
        // Nothing is answered inside the call, so a walker stays without a path until the test
        // calls `Answer`, as a slow search would leave it.
        requests.push_back({start, end, std::move(onFound)});
    }
    /// Answers the oldest request with `path`, or with {start, end} when none is given.
    void Answer(std::optional<std::vector<engine::Vector2>> path = std::nullopt) {
        // On failure this returns from `Answer`, so `front()` is never reached on an empty list.
        ASSERT_FALSE(requests.empty());
        // The request is moved out and erased before its callback runs, so a callback that asks
        // for another path can append to `requests` without disturbing the one being answered.
        Request request = std::move(requests.front());
        requests.erase(requests.begin());
        request.callback(path ? *path : std::vector<engine::Vector2>{request.start, request.end});
    }
    std::vector<Request> requests;
};

/// The screen is the world shifted by `screenOffset`; scene objects and stand points are set by hand.
class FakeScene final : public game::IMovementScene {
public:
    std::optional<engine::Vector2> ScreenToWorld(engine::Vector2 screenPos) const override {
        if (!hasCamera)
            return std::nullopt;
        // With the default offset a tap at screen (1200, -30) lands on world (200, -30), so mixing
        // up the two spaces shows in the expected numbers.
        return screenPos - screenOffset;
    }
    std::optional<engine::Vector2> ScenePosition(const ecs::Entity& logic) const override {
        // Entities are looked up by address. One that was never given a position yields nullopt,
        // not the origin.
        auto found = objects.find(&logic);
        return found == objects.end() ? std::nullopt : std::optional(found->second);
    }
    void SetScenePosition(const ecs::Entity& logic, engine::Vector2 position) override {
        objects[&logic] = position;
    }
    std::optional<game::WateringStandPoint> WateringStand(const ecs::Entity& station) const override {
        auto found = stands.find(&station);
        return found == stands.end() ? std::nullopt : std::optional(found->second);
    }

    bool hasCamera = true;
    engine::Vector2 screenOffset{1000, 0};
    std::map<const ecs::Entity*, engine::Vector2> objects;
    std::map<const ecs::Entity*, game::WateringStandPoint> stands;
};

// Only the lookup by station answers, from `groupOf`. The lookup by id finds nothing, and both
// resets leave the groups untouched.
class FakeGroups final : public game::IStationGroupController {
public:
    ecs::Entity* GetGroup(const app::DbEntityId&) override { return nullptr; }
    ecs::Entity* GetGroup(ecs::Entity& station) override {
        auto found = groupOf.find(&station);
        // A station that no test put in a group gives null.
        return found == groupOf.end() ? nullptr : found->second;
    }
    void ResetGroup(ecs::Entity&) override {}
    void ResetActions(ecs::Entity&) override {}
    std::map<const ecs::Entity*, ecs::Entity*> groupOf;
};

/// Records each command it is handed, with its requester, in the shared log.
template <typename TCommand>
class RecordingProcessor final : public game::BaseCommandProcessor<TCommand> {
public:
    struct Call {
        TCommand command; // a copy: queued commands go once they have run
        ecs::Entity* requester;
    };
    // Without a log, calls are still kept in `calls`. A log shared by several recorders shows the
    // order between them, each under its own name.
    explicit RecordingProcessor(std::vector<std::string>* log = nullptr, std::string name = {})
        : _log(log)
        , _name(std::move(name)) {}
    std::vector<Call> calls;
    std::function<void(const TCommand&, ecs::Entity&)> onProcess;

protected:
    void DoProcess(const TCommand& command, ecs::Entity& requester) override {
        // The call is stored before `onProcess` runs, so the hook already finds its own command as
        // the last entry of `calls`.
        calls.push_back({command, &requester});
        if (_log)
            _log->push_back(_name);
        if (onProcess)
            onProcess(command, requester);
    }

private:
    std::vector<std::string>* _log;
    std::string _name;
};

/// A command of the tests' own that only says who it is.
struct NamedCommand final : game::ICommand {
    explicit NamedCommand(std::string n)
        : name(std::move(n)) {}
    std::string name;
};

class CommandsTest : public MissionTest {
protected:
    CommandsTest() {
        game::DeclareMissionSignals(bus);
        // Both handlers go through the same processor objects that the dispatcher's table holds,
        // so a signal finishes what a dispatched command began.
        handlers.Bind<game::StationReadySignal>(
            [this](const game::StationReadySignal& s) { await->OnStationDone(s); });
        handlers.Bind<game::TraversalCompleteSignal>(
            [this](const game::TraversalCompleteSignal& s) { traversal->OnTraversalComplete(s); });
        // The table takes one processor per command class, as a second `Add` for the same class
        // throws. It is then moved into the dispatcher.
        game::CommandProcessorTable table;
        table.Add(traversal);
        table.Add(await);
        table.Add(interactions);
        table.Add(requests);
        table.Add(named);
        dispatcher = std::make_unique<game::CommandDispatcher>(std::move(table));
        named->onProcess = [this](const NamedCommand& c, ecs::Entity&) { ran.push_back(c.name); };
        // The order matters. Queues are drained before input is read, so a tap made in one frame
        // is queued there and starts its walk in the next. Positions are copied to the scene
        // before the walk advances, so the view lags a frame: after a first step to x = 56.25 the
        // scene still shows 0.
        systems = {
            std::make_shared<game::BufferDequeueSystem>(Mission(), *dispatcher),
            std::make_shared<game::InputSystem>(Mission(), scene, groups, *dispatcher),
            std::make_shared<game::PositionSystem>(Mission(), scene),
            std::make_shared<game::TraversalSystem>(Mission(), bus),
            std::make_shared<game::InteractionCommandBufferSystem>(Mission(), *dispatcher),
            std::make_shared<game::AwaitStateSystem>(Mission(), bus),
        };
    }

    /// One frame of the logic in mission order, `dt` seconds of game time.
    void Step(float dt = 0.1f) {
        // The tick is set before any system runs, so all of them see the same time. At 900 units a
        // second the default 0.1 moves a walker 90 units, and 0 stops the clock.
        Mission().Set<game::CTick>(dt);
        for (auto& system : systems)
            system->Execute();
    }

    ecs::Entity& Player(engine::Vector2 at = {}) {
        ecs::Entity& player = factory.CreatePlayer("Florist");
        player.Set<game::CLogicPosition>(at);
        // The scene gets the same position at once, so logic and view agree before the first
        // `Step` copies one to the other.
        scene.objects[&player] = at;
        return player;
    }
    ecs::Entity& Station(const char* id, const char* group) {
        // The qualified name is needed because this method hides the base one. The fixture keeps
        // the model alive in `models`, whose pointers stay valid as the vector grows.
        models.push_back(MissionTest::Station(id, group, {Tray()}));
        return factory.CreateStation(*models.back());
    }
    ecs::Entity& Group(const char* id, ecs::Entity& station) {
        groupModels.push_back(std::make_unique<game::GroupRuntimeModel>(DbEntityId(id), std::nullopt,
                                                                        std::nullopt, std::nullopt));
        ecs::Entity& group = factory.CreateStationGroup(*groupModels.back(), {&station});
        // This entry is what lets the input system find the group from a tapped station. A later
        // group for the same station replaces it.
        groups.groupOf[&station] = &group;
        return group;
    }
    // The entity must already carry a command buffer, since the component is dereferenced
    // unchecked. `Steps` asks the same of its own buffer.
    static game::ICommandBuffer& Queue(ecs::Entity& entity) {
        return *entity.Get<game::CCommandBuffer>()->Value;
    }
    static game::ICommandBuffer& Steps(ecs::Entity& entity) {
        return *entity.Get<game::CInteractionCommandBuffer>()->Value;
    }
    // Lists the waiting commands front to back without removing them. A `NamedCommand` appears as
    // "ICommand", not under its own name, so use `ran` to tell those apart.
    static std::vector<std::string> Texts(game::ICommandBuffer& queue) {
        std::vector<std::string> out;
        for (const auto& command : queue.Commands())
            out.push_back(command->ToString());
        return out;
    }
    // Counts input events not yet consumed. Zero after a `Step` shows that they were destroyed
    // even when nothing could be queued.
    int EventCount() {
        return Mission()
            .AnyOf<game::CInputScreenPos, game::CInteractionTapInput, game::CInteractionSwipeInput>()
            .count();
    }

    game::MissionEcsFactory factory{Mission(), data};
    // Members are built in declaration order, so the bus, path finder and scene stand above the
    // objects constructed from them, and are destroyed after them.
    runtime::di::SignalBus bus;
    game::MissionSignalHandlers handlers{bus};
    FakePathFinder paths;
    FakeScene scene;
    FakeGroups groups;
    std::shared_ptr<game::TraversalCommandProcessor> traversal =
        std::make_shared<game::TraversalCommandProcessor>(Mission(), paths, scene);
    std::shared_ptr<game::AwaitStateCommandProcessor> await =
        std::make_shared<game::AwaitStateCommandProcessor>();
    std::shared_ptr<RecordingProcessor<game::InteractionCommand>> interactions =
        std::make_shared<RecordingProcessor<game::InteractionCommand>>();
    std::shared_ptr<RecordingProcessor<game::RequestItemCommand>> requests =
        std::make_shared<RecordingProcessor<game::RequestItemCommand>>();
    std::shared_ptr<RecordingProcessor<NamedCommand>> named =
        std::make_shared<RecordingProcessor<NamedCommand>>();
    // Filled in the constructor body, once the processors exist. The systems are handed a
    // reference to it, so replacing it later would leave them with a dead one.
    std::unique_ptr<game::CommandDispatcher> dispatcher;
    std::vector<std::shared_ptr<ecs::IExecuteSystem>> systems;
    // Names of the `NamedCommand`s in the order they were processed, not the order they were
    // queued.
    std::vector<std::string> ran;
    std::vector<std::shared_ptr<game::StationRuntimeModel>> models;
    std::vector<std::unique_ptr<game::GroupRuntimeModel>> groupModels;
};

} // namespace mission_test
