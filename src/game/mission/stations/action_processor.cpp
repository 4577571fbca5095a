/*
 * Finds the processor that serves an action and uses it to arm the action again. The path runs
 * from the action through `CAction` to its preset, whose exact class is the key into the table.
 * The table is either handed in ready or filled from the container on first request, then kept.
 */
#include "game/mission/stations/action_processor.hpp"

#include "ecs/entity.hpp"
#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/mission_components.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

namespace game {

// `dynamic_cast` also accepts derived classes, so a class derived from one of the six gets its
// base's name here although `Find`, which compares exact classes, returns null for it.
std::string PresetTypeName(const IActionRuntimeModel& preset) {
    if (dynamic_cast<const CustomerActionRuntimeModel*>(&preset))
        return "CustomerActionRuntimeModel";
    if (dynamic_cast<const ItemProductionActionRuntimeModel*>(&preset))
        return "ItemProductionActionRuntimeModel";
    if (dynamic_cast<const ScrapPlantsActionRuntimeModel*>(&preset))
        return "ScrapPlantsActionRuntimeModel";
    if (dynamic_cast<const TrashcanActionRuntimeModel*>(&preset))
        return "TrashcanActionRuntimeModel";
    if (dynamic_cast<const TrayActionRuntimeModel*>(&preset))
        return "TrayActionRuntimeModel";
    if (dynamic_cast<const WateringPlantsActionRuntimeModel*>(&preset))
        return "WateringPlantsActionRuntimeModel";
    return "?";
}

const IActionRuntimeModel* PresetOf(const ecs::Entity& action) {
    const CAction* component = action.Get<CAction>();
    return component ? component->Value.get() : nullptr;
}

ActionProcessorTable::ActionProcessorTable(const std::vector<std::shared_ptr<IActionProcessor>>& processors) {
    for (const auto& processor : processors)
        Add(processor);
}

void ActionProcessorTable::Add(std::shared_ptr<IActionProcessor> processor) {
    if (!processor)
        throw runtime::ArgumentNullException("processor");
    // Read before the pointer is moved: inside the `emplace` call the arguments have no fixed
    // order, and `processor` could already be empty.
    const std::type_index type = processor->PresetType();
    if (!_processors.emplace(type, std::move(processor)).second)
        throw runtime::InvalidOperationException("An action preset type has two processors");
}

IActionProcessor* ActionProcessorTable::Find(const IActionRuntimeModel& preset) const {
    // `typeid` on a reference to a polymorphic object gives its real class, not
    // `IActionRuntimeModel`.
    auto found = _processors.find(typeid(preset));
    return found == _processors.end() ? nullptr : found->second.get();
}

IActionProcessor* ActionProcessorTable::Find(const ecs::Entity& action) const {
    const IActionRuntimeModel* preset = PresetOf(action);
    return preset ? Find(*preset) : nullptr;
}

ActionProcessors::ActionProcessors(runtime::di::Container& container)
    : _container(&container) {}

ActionProcessors::ActionProcessors(ActionProcessorTable table)
    : _table(std::move(table)) {}

const ActionProcessorTable& ActionProcessors::Table() {
    // Runs once; processors bound after that are not picked up. A table handed to the constructor
    // skips this branch, so the null `_container` is not used.
    if (!_table)
        _table.emplace(_container->ResolveAll<IActionProcessor>());
    return *_table;
}

void ActionController::Reset(ecs::Entity& action) {
    IActionProcessor* processor = _processors.Table().Find(action);
    if (!processor) {
        const IActionRuntimeModel* preset = PresetOf(action);
        runtime::Log::Error("Trying to reset an unknown action " + (preset ? PresetTypeName(*preset) : "?"));
        return;
    }
    // The processor goes first: if it throws, the request stays and the action is not enabled.
    processor->Reset(action);
    action.Remove<CResetAction>();
    action.Add<CActionEnabled>();
}

} // namespace game
