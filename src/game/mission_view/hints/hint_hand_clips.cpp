#include "game/mission_view/hints/hint_hand_clips.hpp"

#include <initializer_list>
#include <utility>

namespace game {

namespace {

using engine::AnimatedProperty;

/// Flat keys: each stretch between keys eases in and out.
engine::AnimationCurve Keys(std::initializer_list<std::pair<float, float>> keys) {
    std::vector<engine::Keyframe> frames;
    for (const auto& [time, value] : keys)
        frames.push_back({time, value, 0, 0});
    return engine::AnimationCurve(std::move(frames));
}

engine::CurveBinding Bind(const char* path, AnimatedProperty property, engine::AnimationCurve curve) {
    return {path, property, std::move(curve)};
}

std::shared_ptr<const engine::AnimationClip> Tap() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "tap";
    clip->length = 1.2f;
    clip->loop = true;
    clip->curves = {
        Bind("Hand", AnimatedProperty::PositionY,
             Keys({{0, 24}, {0.3f, 0}, {0.45f, 0}, {0.8f, 24}, {1.2f, 24}})),
        Bind("Hand", AnimatedProperty::ScaleX, Keys({{0, 1}, {0.3f, 0.92f}, {0.45f, 0.92f}, {0.8f, 1}})),
        Bind("Hand", AnimatedProperty::ScaleY, Keys({{0, 1}, {0.3f, 0.92f}, {0.45f, 0.92f}, {0.8f, 1}})),
        Bind("Ring", AnimatedProperty::ScaleX,
             Keys({{0, 0}, {0.3f, 0.2f}, {0.9f, 1.3f}, {0.91f, 0}, {1.2f, 0}})),
        Bind("Ring", AnimatedProperty::ScaleY,
             Keys({{0, 0}, {0.3f, 0.2f}, {0.9f, 1.3f}, {0.91f, 0}, {1.2f, 0}})),
    };
    return clip;
}

std::shared_ptr<const engine::AnimationClip> Swipe() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "swipe_motion";
    clip->length = 1.6f;
    clip->loop = true;
    clip->curves = {
        Bind("Hand", AnimatedProperty::PositionX,
             Keys({{0, 0}, {0.3f, 0}, {1.0f, -150}, {1.2f, -150}, {1.6f, 0}})),
        Bind("Hand", AnimatedProperty::PositionY,
             Keys({{0, 24}, {0.3f, 0}, {1.0f, -90}, {1.2f, -66}, {1.6f, 24}})),
        Bind("Hand", AnimatedProperty::RotationZ, Keys({{0, 0}, {0.3f, 0}, {1.0f, 12}, {1.6f, 0}})),
        Bind("Ring", AnimatedProperty::ScaleX,
             Keys({{0, 0}, {0.3f, 0.3f}, {0.6f, 1}, {0.61f, 0}, {1.6f, 0}})),
        Bind("Ring", AnimatedProperty::ScaleY,
             Keys({{0, 0}, {0.3f, 0.3f}, {0.6f, 1}, {0.61f, 0}, {1.6f, 0}})),
    };
    return clip;
}

std::shared_ptr<const engine::AnimationClip> Idle() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "idle";
    clip->length = 1.6f;
    clip->loop = true;
    clip->curves = {
        Bind("Hand", AnimatedProperty::PositionY, Keys({{0, 24}, {0.8f, 34}, {1.6f, 24}})),
        Bind("Ring", AnimatedProperty::ScaleX, engine::AnimationCurve::Constant(0)),
        Bind("Ring", AnimatedProperty::ScaleY, engine::AnimationCurve::Constant(0)),
    };
    return clip;
}

} // namespace

const std::vector<std::shared_ptr<const engine::AnimationClip>>& HintHandClips() {
    static const std::vector<std::shared_ptr<const engine::AnimationClip>> clips{Tap(), Swipe(), Idle()};
    return clips;
}

} // namespace game
