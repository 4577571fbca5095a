// What a station's actions do when the player hands something in, when their work starts at once, and
// when they are armed again. One processor serves each preset class (exact class, not derived ones);
// processors are single objects of the location and keep no state between actions.
#pragma once

#include "runtime/di/inject.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace ecs {
class Entity;
}
namespace runtime::di {
class Container;
}

namespace game {

class IActionRuntimeModel;

class IActionProcessor {
public:
    virtual ~IActionProcessor() = default;
    /// The exact preset class this processor serves.
    virtual std::type_index PresetType() const = 0;
    /// The player hands in what it carries; true when the interaction is finished with this action.
    virtual bool Process(ecs::Entity& action) = 0;
    /// Starts the action's work at once.
    virtual void Resolve(ecs::Entity& action) = 0;
    /// Arms the action for its next use.
    virtual void Reset(ecs::Entity& action) = 0;
};

/// Serves presets of class TPreset.
template <typename TPreset>
class BaseActionProcessor : public IActionProcessor {
public:
    std::type_index PresetType() const final { return typeid(TPreset); }
    void Resolve(ecs::Entity&) override {}
    void Reset(ecs::Entity&) override {}
};

/// The class name of a preset, for messages ("TrashcanActionRuntimeModel"); "?" for a class of none of
/// the six kinds.
std::string PresetTypeName(const IActionRuntimeModel& preset);

/// The action's preset, or null when it has no `CAction`.
const IActionRuntimeModel* PresetOf(const ecs::Entity& action);

/// One processor per exact preset class.
class ActionProcessorTable {
public:
    ActionProcessorTable() = default;
    /// A second processor for one class is an `InvalidOperationException`.
    explicit ActionProcessorTable(const std::vector<std::shared_ptr<IActionProcessor>>& processors);
    void Add(std::shared_ptr<IActionProcessor> processor);
    /// Null when the preset's class has no processor.
    IActionProcessor* Find(const IActionRuntimeModel& preset) const;
    /// The processor of the action's preset; null without a preset or processor.
    IActionProcessor* Find(const ecs::Entity& action) const;

private:
    std::map<std::type_index, std::shared_ptr<IActionProcessor>> _processors; // lookup only
};

/// The table of every `IActionProcessor` bound in the location's container, built on first use so that
/// processors may reach controllers that reach the table.
class ActionProcessors final {
public:
    using Inject = runtime::di::Inject<runtime::di::Container&>;
    explicit ActionProcessors(runtime::di::Container& container);
    explicit ActionProcessors(ActionProcessorTable table);
    const ActionProcessorTable& Table();

private:
    runtime::di::Container* _container = nullptr;
    std::optional<ActionProcessorTable> _table;
};

class IActionController {
public:
    virtual ~IActionController() = default;
    /// Arms the action through its processor: the request `CResetAction` goes and `CActionEnabled` is
    /// set. A preset without a processor logs the error "Trying to reset an unknown action {0}" and
    /// keeps the request.
    virtual void Reset(ecs::Entity& action) = 0;
};

class ActionController final : public IActionController {
public:
    using Inject = runtime::di::Inject<ActionProcessors&>;
    explicit ActionController(ActionProcessors& processors)
        : _processors(processors) {}
    void Reset(ecs::Entity& action) override;

private:
    ActionProcessors& _processors;
};

} // namespace game
