// Actions that shape a chain's timing: pauses in game time or frames, a log line, and the two composites
// that run several actions side by side. Composite children get their services with their composite
// and are reused by every run; a child's failure is logged and counts as done.
#pragma once

#include "game/tutorial/api/tutorial_graph.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace runtime {
class FrameScheduler;
}

namespace game::tutorial {

/// `_delaySec` seconds of scaled game time (never ends while time stands still).
class Wait final : public ITutorialAction {
public:
    explicit Wait(float delay)
        : _delaySec(delay) {}
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    float _delaySec;
    runtime::FrameScheduler* _frames = nullptr;
};

/// `_frames` frame updates.
class WaitFrames final : public ITutorialAction {
public:
    explicit WaitFrames(int frames)
        : _frames(frames) {}
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    int _frames;
    runtime::FrameScheduler* _scheduler = nullptr;
};

/// Logs "[Tutorial] " and the message as information.
class DebugLog final : public ITutorialAction {
public:
    explicit DebugLog(std::string message)
        : _message(std::move(message)) {}
    runtime::Task<> ExecuteAsync() override;

private:
    std::string _message;
};

/// Children run side by side; injecting the composite injects each child.
class CompositeAction : public ITutorialAction {
public:
    void Inject(runtime::di::Container& container) override;
    const std::vector<TutorialActionInstance>& Actions() const { return _actions; }

protected:
    explicit CompositeAction(std::vector<TutorialActionInstance> actions)
        : _actions(std::move(actions)) {}
    /// Starts every child in order; each runs until its first wait before the next starts.
    std::vector<runtime::Task<>> StartAll() const;

    std::vector<TutorialActionInstance> _actions;
};

/// Completes once every child has; none: at once.
class ParallelActions final : public CompositeAction {
public:
    explicit ParallelActions(std::vector<TutorialActionInstance> actions)
        : CompositeAction(std::move(actions)) {}
    runtime::Task<> ExecuteAsync() override;
};

/// Completes with the first child to end; the others run on. No children: `InvalidOperationException`
/// at once.
class AnyOfActions final : public CompositeAction {
public:
    explicit AnyOfActions(std::vector<TutorialActionInstance> actions)
        : CompositeAction(std::move(actions)) {}
    runtime::Task<> ExecuteAsync() override;
};

class WaitNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    float _delaySec = 0;
};

class WaitFramesNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    std::int32_t _delayFrames = 0;
};

class DebugLogNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    std::string _message;
};

/// Base of the composites: the children are the action nodes wired from "actions" (each one node; its
/// own "next" is not followed). Another kind of node there is an `InvalidCastException`; a composite that
/// contains itself, directly or not, an `InvalidOperationException`.
class CompositeActionNode : public TutorialActionNode {
public:
    static constexpr const char* ActionsPortName = "actions";

protected:
    CompositeActionNode();
    std::vector<TutorialActionInstance> CreateChildren() const;

private:
    mutable bool _creating = false;
};

class ParallelActionsNode final : public CompositeActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class AnyOfActionsNode final : public CompositeActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

} // namespace game::tutorial
