// Relays the calls of every listener behaviour of the animator on the same object as its own three
// events, while enabled; it listens to the listeners that existed when it was enabled.
#pragma once

#include "engine/scene/component.hpp"
#include "toolkit/effects/animator_state_listener_behaviour.hpp"

#include <memory>
#include <vector>

namespace toolkit {

class AnimatorEventsBroadcast final : public engine::Behaviour {
public:
    AnimatorStateEvent StateEnter;
    AnimatorStateEvent StateUpdate;
    AnimatorStateEvent StateExit;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Animator> _animator;
    std::vector<std::shared_ptr<AnimatorStateListenerBehaviour>> _listeners;
    runtime::ConnectionSet _connections;
};

} // namespace toolkit
