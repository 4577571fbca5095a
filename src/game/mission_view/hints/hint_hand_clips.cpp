/*
 * Builds the hand's looping clips in code from short tables of time and value pairs. `Move` and
 * `Scale` turn a table into a curve bound to one child's property, and `Loop` gathers such curves
 * into a clip. The flag paired with each binding tells `Loop` whether to copy an x scale to y.
 */
#include "game/mission_view/hints/hint_hand_clips.hpp"

#include <initializer_list>
#include <utility>

namespace game {

namespace {

using engine::AnimatedProperty;
using engine::CurveBinding;
using Keys = std::initializer_list<std::pair<float, float>>;

/// Flat keys: each stretch between keys eases in and out.
engine::AnimationCurve Curve(Keys keys) {
    // Zero tangents on both sides make the motion rest at every key: the tap's drop from 24 to 0
    // in 0.3 s passes 12 at 0.15 s.
    std::vector<engine::Keyframe> frames;
    for (const auto& [time, value] : keys)
        frames.push_back({time, value, 0, 0});
    return engine::AnimationCurve(std::move(frames));
}

/// A looping clip of these curves; each entry moves one property of one child.
std::shared_ptr<const engine::AnimationClip>
Loop(const char* name, float length, std::initializer_list<std::pair<CurveBinding, bool>> parts) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = true;
    for (const auto& [binding, uniform] : parts) {
        clip->curves.push_back(binding);
        if (uniform) { // a scale on x goes on y as well
            clip->curves.push_back(binding);
            clip->curves.back().property = AnimatedProperty::ScaleY;
        }
    }
    return clip;
}

std::pair<CurveBinding, bool> Move(const char* path, AnimatedProperty property, Keys keys) {
    return {CurveBinding{path, property, Curve(keys)}, false};
}

std::pair<CurveBinding, bool> Scale(const char* path, Keys keys) {
    return {CurveBinding{path, AnimatedProperty::ScaleX, Curve(keys)}, true};
}

} // namespace

const std::vector<std::shared_ptr<const engine::AnimationClip>>& HintHandClips() {
    using P = AnimatedProperty;
    // Curves end on the value they start with, so a loop restarts without a jump: the tap's hand
    // is at 24 at both 0 and 1.2 s. The ring vanishes between two keys 0.01 s apart, which hides
    // its return to zero size. In the swipe the hand lifts at the end of the drag by the same 24
    // units it came down, from -90 to -66. The idle loop holds the ring at zero, so no ripple
    // shows.
    static const std::vector<std::shared_ptr<const engine::AnimationClip>> clips{
        Loop("tap", 1.2f,
             {Move("Hand", P::PositionY, {{0, 24}, {0.3f, 0}, {0.45f, 0}, {0.8f, 24}, {1.2f, 24}}),
              Scale("Hand", {{0, 1}, {0.3f, 0.92f}, {0.45f, 0.92f}, {0.8f, 1}}),
              Scale("Ring", {{0, 0}, {0.3f, 0.2f}, {0.9f, 1.3f}, {0.91f, 0}, {1.2f, 0}})}),
        Loop("swipe_motion", 1.6f,
             {Move("Hand", P::PositionX, {{0, 0}, {0.3f, 0}, {1.0f, -150}, {1.2f, -150}, {1.6f, 0}}),
              Move("Hand", P::PositionY, {{0, 24}, {0.3f, 0}, {1.0f, -90}, {1.2f, -66}, {1.6f, 24}}),
              Move("Hand", P::RotationZ, {{0, 0}, {0.3f, 0}, {1.0f, 12}, {1.6f, 0}}),
              Scale("Ring", {{0, 0}, {0.3f, 0.3f}, {0.6f, 1}, {0.61f, 0}, {1.6f, 0}})}),
        Loop("idle", 1.6f,
             {Move("Hand", P::PositionY, {{0, 24}, {0.8f, 34}, {1.6f, 24}}), Scale("Ring", {{0, 0}})}),
    };
    return clips;
}

} // namespace game
