/*
 * Wires the loaded tutorial document into graphs, runs single actions and tracks which nodes are
 * running. Node constructors declare typed ports; resolving the document then goes chapter by
 * chapter, matches each link's text to ports and connects them with raw pointers. The
 * `IsDisconnected` queries walk those connections, so they mean something only after resolving.
 * Running actions report through a debug scope to one watcher, shared through a file-level
 * pointer.
 */
#include "game/tutorial/api/tutorial_graph.hpp"

#include "runtime/di/type_name.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <typeindex>

namespace game {

TutorialPort::TutorialPort(TutorialNode& node, std::string name, TutorialPortDirection direction,
                           std::optional<TutorialPortType> type)
    : _node(&node)
    , _name(std::move(name))
    , _direction(direction)
    , _type(type) {}

// Duplicates are not filtered out, so resolving the same chapter a second time would record each
// wire twice.
void TutorialPort::Connect(TutorialPort& other) {
    _connections.push_back(&other);
    other._connections.push_back(this);
}

TutorialNode::~TutorialNode() = default;

TutorialPort* TutorialNode::Port(std::string_view name) const {
    for (const auto& port : _ports)
        if (port->Name() == name)
            return port.get();
    return nullptr;
}

// `direction` matters only when the port is created. An existing port keeps its own, which is why
// `Resolve` checks both directions afterwards.
TutorialPort& TutorialNode::PortOrAdd(std::string_view name, TutorialPortDirection direction) {
    if (TutorialPort* port = Port(name))
        return *port;
    // Each port is its own heap object, so growth of the vector leaves the raw pointers held in
    // other ports' connections valid.
    _ports.push_back(std::make_unique<TutorialPort>(*this, std::string(name), direction));
    return *_ports.back();
}

void TutorialNode::DeclarePort(std::string_view name, TutorialPortDirection direction,
                               TutorialPortType type) {
    PortOrAdd(name, direction).SetType(type);
}

runtime::Task<> TutorialActionInstance::ExecuteAsync() const {
    // Copies: the instance may be replaced while the action runs.
    auto node = _node.lock();
    // The locked `node` also keeps the node alive until the awaited action ends, even if the
    // document is unloaded meanwhile.
    auto action = _action;
    if (!node || !action)
        co_return;
    const TutorialGraphDebugScope<TutorialActionNode> running(node);
    std::exception_ptr failure;
    try {
        co_await action->ExecuteAsync();
    } catch (...) {
        failure = std::current_exception();
    }
    // Ended with its step, its location or the game, the action did not fail.
    if (failure)
        runtime::Log::Failure("[Tutorial] " + ActionTypeName() + " failed: ", failure);
}

void TutorialActionInstance::Inject(runtime::di::Container& container) const {
    if (_action)
        _action->Inject(container);
}

std::string TutorialActionInstance::ActionTypeName() const {
    if (!_action)
        return "<none>";
    // `typeid` on a reference to the polymorphic object gives the concrete action class; applied
    // to the pointer it would name only the pointer type.
    const ITutorialAction& action = *_action;
    return runtime::di::detail::TypeName(std::type_index(typeid(action)));
}

TutorialActionNode::TutorialActionNode() {
    DeclarePort(InputPortName, TutorialPortDirection::Input, ActionPortType);
    DeclarePort(OutputPortName, TutorialPortDirection::Output, ActionPortType);
}

TutorialActionInstance TutorialActionNode::CreateActionInstance() const {
    // Needs a node owned by a `shared_ptr`; otherwise `shared_from_this` throws
    // `std::bad_weak_ptr`. The instance keeps only a weak reference to it.
    auto self = std::static_pointer_cast<const TutorialActionNode>(shared_from_this());
    return TutorialActionInstance(self, CreateAction());
}

bool TutorialActionNode::IsDisconnected() const {
    const TutorialPort* link = Port(InputPortName);
    if (!link || !link->IsConnected())
        return true;
    // Follows the first wire backwards. For trigger -> step -> A -> B, B asks A, A asks the step,
    // the step asks the trigger, and its wired output answers false for the whole chain.
    return link->Connection()->Node().IsDisconnected();
}

TutorialTriggerNode::TutorialTriggerNode() {
    DeclarePort(OutputPortName, TutorialPortDirection::Output, StepPortType);
}

// A trigger declares no input, so the backward walk ends here and only its output is tested.
bool TutorialTriggerNode::IsDisconnected() const {
    const TutorialPort* out = Port(OutputPortName);
    return !out || !out->IsConnected();
}

BaseTutorialConditionNode::BaseTutorialConditionNode() {
    DeclarePort(OutputPortName, TutorialPortDirection::Output, ConditionPortType);
}

TutorialStepNode::TutorialStepNode() {
    DeclarePort(InputPortName, TutorialPortDirection::Input, StepPortType);
    DeclarePort(ActionsPortName, TutorialPortDirection::Output, ActionPortType);
    DeclarePort(OutputPortName, TutorialPortDirection::Output, StepPortType);
}

bool TutorialStepNode::IsDisconnected() const {
    const TutorialPort* enter = Port(InputPortName);
    if (!enter || !enter->IsConnected())
        return true;
    return enter->Connection()->Node().IsDisconnected();
}

namespace {

struct PortName {
    std::string_view node;
    std::string_view port;
};

// Splits at the last dot, so a node key may contain dots: "a.b.next" gives node "a.b" and port
// "next". "next", ".next" and "a." all throw. The returned views point into `text`, which must
// outlive them.
PortName Split(const std::string& chapter, const std::string& text) {
    auto dot = text.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        throw runtime::InvalidOperationException("Tutorial chapter '" + chapter + "': bad port '" + text +
                                                 "' (expected <node>.<port>)");
    std::string_view view(text);
    return {view.substr(0, dot), view.substr(dot + 1)};
}

} // namespace

void TutorialChapter::Resolve() {
    for (const auto& node : _nodes)
        if (node)
            node->SetChapter(this);
    // With duplicate keys the first node in the list wins.
    auto find = [&](std::string_view key) -> TutorialNode& {
        for (const auto& node : _nodes)
            if (node && node->_key == key)
                return *node;
        throw runtime::InvalidOperationException("Tutorial chapter '" + _name + "': no node '" +
                                                 std::string(key) + "'");
    };
    for (const TutorialLink& link : _links) {
        PortName from = Split(_name, link.From);
        PortName to = Split(_name, link.To);
        TutorialPort& out = find(from.node).PortOrAdd(from.port, TutorialPortDirection::Output);
        TutorialPort& in = find(to.node).PortOrAdd(to.port, TutorialPortDirection::Input);
        if (out.Direction() != TutorialPortDirection::Output ||
            in.Direction() != TutorialPortDirection::Input)
            throw runtime::InvalidOperationException("Tutorial chapter '" + _name + "': link " + link.From +
                                                     " -> " + link.To +
                                                     " must go from an output to an input");
        // An untyped end takes the kind of the typed one and keeps it for later links: once a
        // "step" port has typed it, a link to an "action" port throws below. Two untyped ends are
        // joined and stay untyped.
        if (!out.Type() && in.Type())
            out.SetType(*in.Type());
        if (!in.Type() && out.Type())
            in.SetType(*out.Type());
        if (out.Type() && in.Type() && !(*out.Type() == *in.Type()))
            throw runtime::InvalidOperationException("Tutorial chapter '" + _name + "': link " + link.From +
                                                     " -> " + link.To + " joins " + out.Type()->name +
                                                     " wiring to " + in.Type()->name + " wiring");
        // Connecting comes after the checks, so a rejected link is never wired, though the links
        // before it stay wired.
        out.Connect(in);
    }
}

std::vector<std::shared_ptr<TutorialStepNode>> TutorialChapter::EnumerateStepNodes() const {
    std::vector<std::shared_ptr<TutorialStepNode>> steps;
    // A null entry casts to null and is skipped like a node of another class.
    for (const auto& node : _nodes)
        if (auto step = std::dynamic_pointer_cast<TutorialStepNode>(node))
            steps.push_back(std::move(step));
    return steps;
}

namespace {
// Not owned; every debug scope reads it.
TutorialGraphDebug* installedGraphDebug = nullptr;
}

TutorialGraphDebug::~TutorialGraphDebug() {
    // A watcher that has already been replaced must not uninstall its successor.
    if (installedGraphDebug == this)
        installedGraphDebug = nullptr;
}

TutorialGraphDebug* TutorialGraphDebug::S() {
    return installedGraphDebug;
}

void TutorialGraphDebug::Install(TutorialGraphDebug* debug) {
    installedGraphDebug = debug;
}

void TutorialGraphDebug::SetActive(const TutorialStepNode& step, bool active) {
    Set(step, active);
}

void TutorialGraphDebug::SetActive(const TutorialActionNode& action, bool active) {
    Set(action, active);
}

bool TutorialGraphDebug::IsActive(const TutorialStepNode& step) const {
    return Has(step);
}

bool TutorialGraphDebug::IsActive(const TutorialActionNode& action) const {
    return Has(action);
}

void TutorialGraphDebug::Set(const TutorialNode& node, bool active) {
    // Removing first keeps each node listed at most once and moves a restarted one to the end;
    // entries of destroyed nodes go too. Marks are not counted, so a single `false` clears the
    // node.
    std::erase_if(_active, [&](const Entry& e) { return e.node == &node || e.alive.expired(); });
    if (active)
        _active.push_back({&node, node.weak_from_this()});
}

bool TutorialGraphDebug::Has(const TutorialNode& node) const {
    // The address alone is not enough, because a new node may be allocated where a destroyed one
    // was.
    return std::any_of(_active.begin(), _active.end(),
                       [&](const Entry& e) { return e.node == &node && !e.alive.expired(); });
}

std::vector<std::string> TutorialGraphDebug::Describe() const {
    std::vector<std::string> lines;
    for (const Entry& entry : _active) {
        auto node = entry.alive.lock();
        if (!node)
            continue;
        const std::string chapter = node->Chapter() ? node->Chapter()->Name() + "/" : std::string();
        if (const auto* step = dynamic_cast<const TutorialStepNode*>(node.get()))
            lines.push_back("step " + chapter + step->Id());
        else
            lines.push_back("action " + chapter + node->_key);
    }
    return lines;
}

// The first chapter that throws stops the loop, leaving the later ones unwired.
void TutorialConfig::Resolve() {
    for (const auto& chapter : _chapters)
        if (chapter)
            chapter->Resolve();
}

} // namespace game
