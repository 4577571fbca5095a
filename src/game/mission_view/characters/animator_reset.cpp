/*
 * Clears the boolean and trigger parameters of a state machine before playing the given state;
 * parameters of other types, such as floats, keep their values.
 */
#include "game/mission_view/characters/animator_reset.hpp"

#include "engine/animation/animator.hpp"

namespace game {

void ResetAnimatorTo(engine::Animator& machine, std::string_view state) {
    for (const auto& p : machine.Parameters()) {
        if (p.type == engine::AnimatorParameterType::Bool)
            machine.SetBool(p.name, false);
        else if (p.type == engine::AnimatorParameterType::Trigger)
            machine.ResetTrigger(p.name);
    }
    machine.Play(state);
}

} // namespace game
