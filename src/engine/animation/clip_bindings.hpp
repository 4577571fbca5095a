// Binds clips to the objects below one root and writes sampled values to them. Paths are resolved
// once per clip (at bind time, and again after `Rebind`); a path that names no object is reported once
// as a warning and its curves are skipped. Values are sampled into a `Pose` first, so that two clips
// (a cross-fade, a second layer) can be blended before anything is written.
//
// Cost: sampling and applying are linear in the curves of the clip; nothing allocates once every clip
// has been bound and the poses have grown to the slot count.
#pragma once

#include "engine/animation/clip.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Transform;
class IColorTarget;
class ISpriteTarget;
struct ObjectLife;

struct Pose {
    std::vector<float> values;
    std::vector<const StepKey*> steps;
    std::vector<std::uint8_t> has;
    void Reset(size_t slots);
};

class ClipBindings {
public:
    /// Forgets the bindings and binds again below `root` on demand (null: nothing binds).
    void SetRoot(Transform* root);
    void Rebind() { SetRoot(_root); }

    size_t SlotCount() const { return _slots.size(); }
    /// Writes the clip's values at `localTime` into `pose` (growing it to the slot count).
    void Sample(const AnimationClip& clip, float localTime, Pose& pose);
    /// `into` moves toward `other` by `weight` (0..1): floats blend, stepped keys switch at one half.
    static void Blend(Pose& into, const Pose& other, float weight);
    /// Writes every value the pose has to its object; objects destroyed since are skipped.
    void Apply(const Pose& pose) const;

private:
    struct Slot {
        std::string path;
        AnimatedProperty property;
        Transform* transform = nullptr;
        IColorTarget* color = nullptr;
        ISpriteTarget* sprite = nullptr;
        std::shared_ptr<ObjectLife> life;
    };
    struct Bound {
        const AnimationClip* clip;
        std::vector<int> curves, steps;
    };
    const Bound& Bind(const AnimationClip& clip);
    int SlotFor(const std::string& path, AnimatedProperty property);

    Transform* _root = nullptr;
    std::vector<Slot> _slots;
    std::vector<Bound> _bound;
};

} // namespace engine
