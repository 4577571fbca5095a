// The data of a state machine: parameters, layers, states and transitions, and the clips they play.
// Plain records; one controller is shared by every animator that uses it.
#pragma once

#include "engine/animation/clip.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class ConditionMode : std::uint8_t {
    If,       ///< bool or trigger set
    IfNot,    ///< bool clear
    Greater,  ///< float or int above the threshold
    Less,     ///< float or int below it
    Equals,   ///< int equal to it
    NotEqual, ///< int not equal to it
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

/// Taken when every condition holds and, with an exit time, once the source state's normalized time
/// (1 = one play of its clip) has reached `exitTime`. A transition without conditions needs an exit
/// time. Triggers among the conditions are consumed when it is taken.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0; ///< cross-fade in seconds; 0 switches at once
};

struct AnimatorState {
    std::string name;
    std::string clip; ///< name of a clip of the controller; empty: an empty state
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;         ///< how much this layer overrides the ones before it (the first is always 1)
    std::string defaultState; ///< empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions; ///< checked before the current state's own
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    /// Null when there is no such clip.
    const AnimationClip* FindClip(std::string_view clipName) const;
};

} // namespace engine
