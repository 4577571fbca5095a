// Clips and controllers as JSON text (the format is described in docs/animation-files.md). Reading is
// strict: a malformed file, a missing or mistyped field, an unknown property, parameter type or
// condition mode, or a state naming a clip the file does not have is a `runtime::FormatException`
// whose message names the file and the field ("walk.anim.json: clips[0].curves[2].property: ...").
#pragma once

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/clip.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationFile {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    /// Present when the file has a "controller"; it holds every clip of the file.
    std::shared_ptr<const AnimatorController> controller;
};

/// `fileName` only labels messages.
AnimationFile ParseAnimationFile(std::string_view json, std::string_view fileName);

} // namespace engine
