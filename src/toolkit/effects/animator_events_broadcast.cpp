/*
 * Awake caches the animator, OnEnable subscribes a forwarding function to each listener's three
 * events, and OnDisable undoes that, so each enable gathers the listeners afresh.
 */
#include "toolkit/effects/animator_events_broadcast.hpp"

#include "toolkit/scene/scene_object_extensions.hpp"

namespace toolkit {

void AnimatorEventsBroadcast::Awake() {
    _animator = &SceneObjectExtensions::GetExistingComponent<engine::Animator>(&Owner());
}

void AnimatorEventsBroadcast::OnEnable() {
    _listeners = _animator->GetBehaviours<AnimatorStateListenerBehaviour>();
    // The returned function keeps a reference to this component's own event, so it must not
    // outlive the component; _connections holds the subscriptions for that reason.
    auto relay = [](AnimatorStateEvent& to) {
        return [&to](engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) {
            to.Raise(a, info, layer);
        };
    };
    for (auto& listener : _listeners) {
        _connections += listener->StateEnter.Subscribe(relay(StateEnter));
        _connections += listener->StateUpdate.Subscribe(relay(StateUpdate));
        _connections += listener->StateExit.Subscribe(relay(StateExit));
    }
}

void AnimatorEventsBroadcast::OnDisable() {
    _connections.Clear();
    _listeners.clear();
}

} // namespace toolkit
