// A state behaviour that turns an animator state's enter, update and exit calls into events.
#pragma once

#include "engine/animation/animator.hpp"
#include "engine/animation/state_machine_behaviour.hpp"
#include "runtime/event.hpp"

namespace toolkit {

/// (the animator, the state's information, the layer index)
using AnimatorStateEvent = runtime::Event<engine::Animator&, const engine::AnimatorStateInfo&, int>;

class AnimatorStateListenerBehaviour final : public engine::StateMachineBehaviour {
public:
    AnimatorStateEvent StateEnter;
    AnimatorStateEvent StateUpdate;
    AnimatorStateEvent StateExit;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override {
        StateEnter.Raise(animator, info, layer);
    }
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                       int layer) override {
        StateUpdate.Raise(animator, info, layer);
    }
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override {
        StateExit.Raise(animator, info, layer);
    }
};

} // namespace toolkit
