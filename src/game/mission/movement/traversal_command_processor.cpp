/*
 * Turns a traversal command into a path request and, once the path arrives, into a `CTraversal`
 * that the traversal system advances. Between the command and the completion signal the walker is
 * `Busy`. A facing wanted at the end is parked in `CDirectionAfterMovement` when the walk is
 * requested and applied when it completes.
 */
#include "game/mission/movement/traversal_command_processor.hpp"

#include "ecs/entity_weak_ref.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/api/movement_scene.hpp"
#include "game/mission/movement/point_path_traversal.hpp"
#include "game/shell/api/game_contexts.hpp"

namespace game {

namespace {

constexpr std::string_view WateringCanItem = "watering_can";

} // namespace

TraversalCommandProcessor::TraversalCommandProcessor(MissionContext& mission, IMissionPathFinder& pathFinder,
                                                     IMovementScene& scene)
    : _mission(mission)
    , _pathFinder(pathFinder)
    , _scene(scene) {}

void TraversalCommandProcessor::DoProcess(const TraversalCommand& command, ecs::Entity& traveler) {
    const engine::Vector2 start = traveler.Get<CLogicPosition>(engine::Vector2{});
    engine::Vector2 target = command.TargetPos();
    const bool adjusted = TryAdjustFinalPosition(traveler, command.TargetEntity(), target);

    // The answer may come frames later, when the walker or this processor may be gone: hold neither.
    auto walker = std::make_shared<ecs::EntityWeakRef>(&traveler);
    // `_alive` dies with the processor, so the weak pointer expires then and the late callback
    // does nothing.
    std::weak_ptr<const bool> alive = _alive;
    _pathFinder.RequestPath(
        start, target, [walker, alive, adjusted, target](const std::vector<engine::Vector2>& path) {
            ecs::Entity* entity = walker->Value();
            if (alive.expired() || !entity || !entity->isEnabled())
                return;
            std::vector<engine::Vector2> points = path;
            // The stand point is added as a last point of its own, so the walk ends exactly on it
            // wherever the found path stops.
            if (adjusted)
                points.push_back(target);
            // An empty path gets a traversal too: it completes on its first step, which brings the
            // walker back to `Idle`.
            entity->Set<CTraversal>(std::make_shared<PointPathTraversal>(std::move(points)));
        });
    traveler.Set<CState>(State::Busy);
}

void TraversalCommandProcessor::OnTraversalComplete(const TraversalCompleteSignal& signal) {
    ecs::Entity* traveler = signal.Traveler;
    if (!traveler || !traveler->isEnabled())
        return;
    traveler->Remove<CTraversal>();
    traveler->Set<CState>(State::Idle);
    if (const auto* after = traveler->Get<CDirectionAfterMovement>()) {
        // Copied out first, because `after` points into the component removed below.
        const MovementFlags facing = after->Value;
        CMovementEntityExtensions::Set(*traveler, facing.Down, facing.Right);
        traveler->Remove<CDirectionAfterMovement>();
    }
}

// Changes `finalPos` and stores the facing only when it returns true; otherwise the tapped target
// stands.
bool TraversalCommandProcessor::TryAdjustFinalPosition(ecs::Entity& traveler, ecs::Entity* destination,
                                                       engine::Vector2& finalPos) {
    if (!destination || !destination->isEnabled() || !CarriesWateringCan(traveler))
        return false;
    const auto stand = _scene.WateringStand(*destination);
    if (!stand)
        return false;
    finalPos = stand->position;
    traveler.Set<CDirectionAfterMovement>(MovementFlags{false, stand->facesRight});
    return true;
}

bool TraversalCommandProcessor::CarriesWateringCan(const ecs::Entity& traveler) {
    for (ecs::Entity* item : _mission.AllOf<CItem, CStationRef>().ToArray()) {
        // An item's `CStationRef` names its holder, which may be a player as well as a station.
        if (item->Get<CStationRef>()->GetValue() != &traveler)
            continue;
        const ItemRuntimeModel* model = item->Get<CItem>()->Value;
        if (model && model->Id().Equals(WateringCanItem))
            return true;
    }
    return false;
}

} // namespace game
