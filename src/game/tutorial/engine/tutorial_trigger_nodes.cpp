/*
 * Turns the trigger and condition nodes of the tutorial graph into the runtime objects a step
 * waits on. MakeTriggerOfNode finds a node's factory interface and calls CreateTutorialTrigger;
 * composite nodes call it again for the nodes wired into them, so a tree of nodes becomes a tree
 * of triggers. Each call makes new objects, so a node wired into two places gives two separate
 * triggers. Condition nodes take another path and are gathered by WaitForClientNode.
 */
#include "game/tutorial/engine/tutorial_trigger_nodes.hpp"

#include "game/tutorial/engine/tutorial_triggers.hpp"
#include "runtime/di/type_name.hpp"
#include "runtime/errors.hpp"

#include <algorithm>
#include <charconv>
#include <typeindex>

namespace game {

namespace {

std::string NodeTypeName(const TutorialNode& node) {
    return runtime::di::detail::TypeName(std::type_index(typeid(node)));
}

// Keeps the order of the port's connections; a port the node does not have gives an empty list,
// not an error.
std::vector<std::shared_ptr<ITutorialTrigger>> TriggersWiredInto(const TutorialNode& node, const char* port) {
    std::vector<std::shared_ptr<ITutorialTrigger>> triggers;
    if (const TutorialPort* in = node.Port(port))
        for (const TutorialPort* from : in->Connections())
            triggers.push_back(MakeTriggerOfNode(from->Node()));
    return triggers;
}

} // namespace

std::shared_ptr<ITutorialTrigger> MakeTriggerOfNode(const TutorialNode& node) {
    const auto* factory = dynamic_cast<const ITutorialTriggerFactoryNode*>(&node);
    if (!factory)
        throw runtime::InvalidCastException("[Tutorial] node '" + node._key + "' (" + NodeTypeName(node) +
                                            ") is not a trigger node");
    return factory->CreateTutorialTrigger();
}

std::shared_ptr<ITutorialTrigger> GameStartNode::CreateTutorialTrigger() const {
    return std::make_shared<RunOnStart>();
}

std::shared_ptr<ITutorialTrigger> StepCompletedNode::CreateTutorialTrigger() const {
    return std::make_shared<StepCompleted>(_id);
}

AllNode::AllNode() {
    // Declared on construction so that the port is there when the document's links are wired.
    DeclarePort(ConditionsPortName, TutorialPortDirection::Input, StepPortType);
}

std::shared_ptr<ITutorialTrigger> AllNode::CreateTutorialTrigger() const {
    // False asks for the parts all at once; SequenceNode passes true for an ordered wait.
    return std::make_shared<AllTriggers>(false, TriggersWiredInto(*this, ConditionsPortName));
}

// Collects the numbered input ports, sorts them and makes one trigger per connected port. Sorting
// by number and not by name puts conditions2 before conditions10; gaps and unconnected ports are
// passed over.
std::shared_ptr<ITutorialTrigger> SequenceNode::CreateTutorialTrigger() const {
    std::vector<std::pair<int, const TutorialPort*>> numbered;
    const std::string_view prefix = ConditionsPortPrefix;
    for (const auto& port : Ports()) {
        const std::string& name = port->Name();
        if (port->Direction() != TutorialPortDirection::Input || !name.starts_with(prefix))
            continue;
        int number = 0;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        auto [end, error] = std::from_chars(first, last, number);
        // The whole rest of the name must be a number that fits an int: "conditions",
        // "conditions1a" and "conditions99999999999" are refused.
        if (first == last || error != std::errc() || end != last)
            throw runtime::InvalidOperationException("[Tutorial] node '" + _key + "': bad sequence port '" +
                                                     name + "'");
        numbered.emplace_back(number, port.get());
    }
    // Equal numbers, as in conditions1 and conditions01, keep the order of the ports.
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<ITutorialTrigger>> triggers;
    for (const auto& [number, port] : numbered)
        if (const TutorialPort* from = port->Connection())
            triggers.push_back(MakeTriggerOfNode(from->Node()));
    return std::make_shared<AllTriggers>(true, std::move(triggers));
}

AnyOfNode::AnyOfNode() {
    DeclarePort(ConditionsPortName, TutorialPortDirection::Input, StepPortType);
}

std::shared_ptr<ITutorialTrigger> AnyOfNode::CreateTutorialTrigger() const {
    return std::make_shared<AnyTriggers>(TriggersWiredInto(*this, ConditionsPortName));
}

// Builds the place filter for the location, mission and screen triggers; a part set to any keeps
// its TutorialPlace default. With _anyLocation false, _locationName 2 and _anyMission true, the
// location is Location03 and missionNumber stays untouched.
TutorialPlace TutorialPlaceNode::Place() const {
    TutorialPlace place;
    if (!_anyLocation) {
        static constexpr const char* names[] = {"Location01", "Location02", "Location03"};
        // A negative value wraps to a very large index, so the one bound check refuses both -1 and
        // 3.
        const auto index = static_cast<std::size_t>(_locationName);
        if (index >= std::size(names))
            throw runtime::ArgumentOutOfRangeException("_locationName");
        place.location = app::DbEntityId(names[index]);
    }
    if (!_anyMission)
        place.missionNumber = _missionIndex;
    return place;
}

std::shared_ptr<ITutorialTrigger> LocationStartedNode::CreateTutorialTrigger() const {
    return std::make_shared<LocationStarted>(Place());
}

std::shared_ptr<ITutorialTrigger> MissionStartedNode::CreateTutorialTrigger() const {
    return std::make_shared<MissionStarted>(Place());
}

std::shared_ptr<ITutorialTrigger> ScreenDisplayedNode::CreateTutorialTrigger() const {
    return std::make_shared<ScreenDisplayedTrigger>(_screenType, Place());
}

WaitForClientNode::WaitForClientNode() {
    DeclarePort(ConditionsPortName, TutorialPortDirection::Input, ConditionPortType);
}

std::shared_ptr<ITutorialTrigger> WaitForClientNode::CreateTutorialTrigger() const {
    std::vector<std::shared_ptr<ITutorialCondition>> conditions;
    if (const TutorialPort* in = Port(ConditionsPortName))
        for (const TutorialPort* from : in->Connections()) {
            const auto* node = dynamic_cast<const ITutorialConditionNode*>(&from->Node());
            // A node without the condition interface fails the whole creation instead of being
            // dropped from the list.
            if (!node)
                throw runtime::InvalidCastException("[Tutorial] node '" + from->Node()._key + "' (" +
                                                    NodeTypeName(from->Node()) + ") is not a condition node");
            conditions.push_back(node->GetTutorialCondition());
        }
    return std::make_shared<WaitForClient>(_item, std::move(conditions));
}

std::shared_ptr<ITutorialCondition> LocationTutorialConditionNode::GetTutorialCondition() const {
    return std::make_shared<LocationCondition>(_locationId);
}

std::shared_ptr<ITutorialCondition> MissionTutorialConditionNode::GetTutorialCondition() const {
    return std::make_shared<MissionCondition>(_missionNumber);
}

} // namespace game

namespace game {

// Lets a step node be wired straight into another step or a composite: the new trigger is for this
// step's completion, and the node's own enter wiring is not followed.
std::shared_ptr<ITutorialTrigger> TutorialStepNode::CreateTutorialTrigger() const {
    return std::make_shared<StepCompleted>(id);
}

} // namespace game
