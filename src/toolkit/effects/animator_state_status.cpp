/*
 * Keeps two parallel lists, names and active flags, where one index means the same state in both.
 * Names enter through RegisterStateListener; the broadcast's enter and exit events then reach Set,
 * which updates the flags that IsStateActive reads.
 */
#include "toolkit/effects/animator_state_status.hpp"

#include "engine/animation/state_machine_behaviour.hpp"
#include "toolkit/effects/animator_events_broadcast.hpp"

#include <algorithm>

namespace toolkit {

void AnimatorStateStatus::Awake() {
    // Scoped: the subscriptions end with this component, whichever of the two goes first.
    _connections += _animatorEvents->StateEnter.Subscribe(
        [this](engine::Animator&, const engine::AnimatorStateInfo& info, int) { Set(info, true); });
    _connections += _animatorEvents->StateExit.Subscribe(
        [this](engine::Animator&, const engine::AnimatorStateInfo& info, int) { Set(info, false); });
}

void AnimatorStateStatus::RegisterStateListener(std::string stateName) {
    if (std::find(_stateName.begin(), _stateName.end(), stateName) != _stateName.end())
        return;
    // Both lists must grow together, or Set and IsStateActive would index past the flags.
    _stateName.push_back(std::move(stateName));
    _isActive.push_back(false);
}

bool AnimatorStateStatus::IsStateActive(std::string_view stateName) const {
    for (std::size_t i = 0; i < _stateName.size(); ++i)
        if (_stateName[i] == stateName)
            return _isActive[i];
    return false;
}

void AnimatorStateStatus::Set(const engine::AnimatorStateInfo& state, bool active) {
    // The search does not stop at a match, so each registered name that IsName accepts is updated
    // and reported.
    for (std::size_t i = 0; i < _stateName.size(); ++i) {
        if (!state.IsName(_stateName[i]))
            continue;
        _isActive[i] = active;
        // Passed on as a copy because a handler may register another name, which can reallocate
        // the list and leave a reference into it dangling.
        std::string name = _stateName[i];
        OnStateChanged.Raise(name, active);
    }
}

} // namespace toolkit
