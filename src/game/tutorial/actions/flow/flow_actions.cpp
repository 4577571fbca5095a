/*
 * Builds the flow actions from their graph nodes and runs them. A node's CreateAction copies its
 * settings into a new action; Inject then hands over services, and ExecuteAsync does the work, so
 * the two waits need Inject before they can run. Composites start their children through StartAll
 * and differ in how they wait: ParallelActions for the whole set, AnyOfActions for the first to
 * end.
 */
#include "game/tutorial/actions/flow/flow_actions.hpp"

#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/when_all.hpp"
#include "runtime/tasks/when_any.hpp"

namespace game::tutorial {

namespace {

// Inject stores the result of TryResolve unchecked, so an absent scheduler shows up here, when the
// wait runs, and not at injection.
runtime::FrameScheduler& RequireFrames(runtime::FrameScheduler* frames) {
    if (!frames)
        throw runtime::InvalidOperationException("[Tutorial] a wait without a frame scheduler");
    return *frames;
}

} // namespace

runtime::Task<> Wait::ExecuteAsync() {
    co_await RequireFrames(_frames).Delay(_delaySec);
}

void Wait::Inject(runtime::di::Container& container) {
    _frames = container.TryResolve<runtime::FrameScheduler>().get();
}

runtime::Task<> WaitFrames::ExecuteAsync() {
    // In this class `_frames` is the number of updates to wait; in `Wait` the same name holds the
    // scheduler.
    co_await RequireFrames(_scheduler).Frames(_frames);
}

void WaitFrames::Inject(runtime::di::Container& container) {
    _scheduler = container.TryResolve<runtime::FrameScheduler>().get();
}

runtime::Task<> DebugLog::ExecuteAsync() {
    runtime::Log::Info("[Tutorial] " + _message);
    // Not a coroutine: the message is logged during the call, and the caller gets a task that is
    // already done.
    return runtime::Task<>::CompletedTask();
}

void CompositeAction::Inject(runtime::di::Container& container) {
    for (const TutorialActionInstance& action : _actions)
        action.Inject(container);
}

std::vector<runtime::Task<>> CompositeAction::StartAll() const {
    // A copy: the children are reused by every run of the step.
    const auto actions = _actions;
    std::vector<runtime::Task<>> running;
    running.reserve(actions.size());
    for (const TutorialActionInstance& action : actions)
        running.push_back(action.ExecuteAsync());
    return running;
}

runtime::Task<> ParallelActions::ExecuteAsync() {
    if (_actions.empty())
        co_return;
    co_await runtime::WhenAll(StartAll());
}

runtime::Task<> AnyOfActions::ExecuteAsync() {
    // With no children there is no first one to finish, so an empty set is refused before WhenAny
    // sees it.
    if (_actions.empty())
        throw runtime::InvalidOperationException("[Tutorial] AnyOfActions without actions");
    co_await runtime::WhenAny(StartAll());
}

std::shared_ptr<ITutorialAction> WaitNode::CreateAction() const {
    return std::make_shared<Wait>(_delaySec);
}

std::shared_ptr<ITutorialAction> WaitFramesNode::CreateAction() const {
    return std::make_shared<WaitFrames>(_delayFrames);
}

std::shared_ptr<ITutorialAction> DebugLogNode::CreateAction() const {
    return std::make_shared<DebugLog>(_message);
}

CompositeActionNode::CompositeActionNode() {
    DeclarePort(ActionsPortName, TutorialPortDirection::Output, ActionPortType);
}

std::vector<TutorialActionInstance> CompositeActionNode::CreateChildren() const {
    // Set while an outer call on this same node is still building children, so reaching it again
    // means the wiring loops back.
    if (_creating)
        throw runtime::InvalidOperationException("[Tutorial] composite node '" + _key + "' contains itself");
    // Declared after the check, so the nested call that throws leaves the flag alone; the outer
    // call's guard clears it while the exception unwinds, and the node can be built again.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{_creating};
    _creating = true;
    std::vector<TutorialActionInstance> children;
    // Children keep the order of the connections. An unwired port gives an empty list, which
    // ParallelActions accepts and AnyOfActions rejects when run.
    if (const TutorialPort* out = Port(ActionsPortName))
        for (const TutorialPort* to : out->Connections()) {
            const auto* child = dynamic_cast<const TutorialActionNode*>(&to->Node());
            if (!child)
                throw runtime::InvalidCastException("[Tutorial] node '" + to->Node()._key +
                                                    "' under composite '" + _key + "' is not an action node");
            children.push_back(child->CreateActionInstance());
        }
    return children;
}

std::shared_ptr<ITutorialAction> ParallelActionsNode::CreateAction() const {
    return std::make_shared<ParallelActions>(CreateChildren());
}

std::shared_ptr<ITutorialAction> AnyOfActionsNode::CreateAction() const {
    return std::make_shared<AnyOfActions>(CreateChildren());
}

} // namespace game::tutorial
