// Tracks, for the state names registered with it, whether each is active, from a broadcast's enter
// and exit relays, and raises `OnStateChanged(name, active)` on each of them. It sees only states
// registered before they are entered.
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct AnimatorStateInfo;
}

namespace toolkit {

class AnimatorEventsBroadcast;

class AnimatorStateStatus final : public engine::Behaviour {
public:
    /// Required; followed from wake-up for the component's life.
    engine::Ref<AnimatorEventsBroadcast> _animatorEvents;

    runtime::Event<const std::string&, bool> OnStateChanged;

    /// Adds the name (once), inactive.
    void RegisterStateListener(std::string stateName);
    /// False for a name not registered.
    bool IsStateActive(std::string_view stateName) const;

protected:
    void Awake() override;

private:
    void Set(const engine::AnimatorStateInfo& state, bool active);

    std::vector<std::string> _stateName;
    std::vector<bool> _isActive;
    runtime::ConnectionSet _connections;
};

} // namespace toolkit
