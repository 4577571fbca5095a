// Code attached to a state of an animator's layer: told when the state is entered, on each update
// while it plays (also while fading in or out) and when it is left.
#pragma once

#include <string_view>

namespace engine {

class Animator;

struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0; ///< 1 per play of the clip; keeps growing while a looping clip repeats
    float length = 0;         ///< the clip's length in seconds
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return stateName == name; }
};

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

} // namespace engine
