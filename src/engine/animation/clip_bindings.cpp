/*
 * Resolves a clip's paths and properties to numbered slots and carries sampled values through a
 * pose to the scene. `Sample` binds the clip on first use and fills the pose, `Blend` mixes two
 * poses, and `Apply` writes the result. Clips bound to one instance share its slot numbers, which
 * lets `Blend` pair values by index alone. Poses point into the clips' step keys, so a clip has to
 * outlive the use of poses sampled from it.
 */
#include "engine/animation/clip_bindings.hpp"

#include "engine/animation/sprite_target.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/color_target.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace engine {

void Pose::Reset(size_t slots) {
    values.assign(slots, 0.0f);
    steps.assign(slots, nullptr);
    has.assign(slots, 0);
}

// Bound clips store indices into the slots, so both lists are dropped together. A pose filled
// earlier still carries the old numbering.
void ClipBindings::SetRoot(Transform* root) {
    _root = root;
    _slots.clear();
    _bound.clear();
}

int ClipBindings::SlotFor(const std::string& path, AnimatedProperty property) {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].property == property && _slots[i].path == path)
            return static_cast<int>(i);
    Slot slot;
    slot.path = path;
    slot.property = property;
    if (_root) {
        Transform* t = path.empty() ? _root : _root->Find(path);
        if (!t) {
            runtime::Log::Warning("Animation path \"" + path + "\" not found under \"" + _root->Path() +
                                  "\"");
        } else {
            slot.transform = t;
            slot.life = t->Owner().Life();
            slot.color = t->Owner().GetComponent<IColorTarget>();
            slot.sprite = t->Owner().GetComponent<ISpriteTarget>();
        }
    }
    // Stored even when the path was not found: the index stays valid, `Apply` passes over the slot
    // for lack of a transform, and a later lookup finds it without warning again.
    _slots.push_back(std::move(slot));
    return static_cast<int>(_slots.size() - 1);
}

const ClipBindings::Bound& ClipBindings::Bind(const AnimationClip& clip) {
    // Clips are recognised by address, so a bound clip must keep its place in memory and its lists
    // of curves and steps until the next `SetRoot`.
    for (auto& b : _bound)
        if (b.clip == &clip)
            return b;
    Bound b{&clip, {}, {}};
    for (auto& c : clip.curves)
        b.curves.push_back(SlotFor(c.path, c.property));
    for (auto& s : clip.steps)
        b.steps.push_back(SlotFor(s.path, s.property));
    _bound.push_back(std::move(b));
    return _bound.back();
}

void ClipBindings::Sample(const AnimationClip& clip, float localTime, Pose& pose) {
    const Bound& b = Bind(clip);
    // Checked after `Bind`, which may have added slots. Flags already set in the pose are kept, so
    // a caller that wants this clip alone clears them first.
    if (pose.has.size() < _slots.size()) {
        pose.values.resize(_slots.size(), 0.0f);
        pose.steps.resize(_slots.size(), nullptr);
        pose.has.resize(_slots.size(), 0);
    }
    for (size_t i = 0; i < clip.curves.size(); ++i) {
        auto slot = static_cast<size_t>(b.curves[i]);
        pose.values[slot] = clip.curves[i].curve.Evaluate(localTime);
        pose.has[slot] = 1;
    }
    for (size_t i = 0; i < clip.steps.size(); ++i) {
        auto slot = static_cast<size_t>(b.steps[i]);
        if (const StepKey* key = clip.steps[i].curve.At(localTime)) {
            pose.steps[slot] = key;
            pose.has[slot] = 1;
        }
    }
}

void ClipBindings::Blend(Pose& into, const Pose& other, float weight) {
    size_t n = other.has.size();
    if (into.has.size() < n) {
        into.values.resize(n, 0.0f);
        into.steps.resize(n, nullptr);
        into.has.resize(n, 0);
    }
    for (size_t i = 0; i < n; ++i) {
        if (!other.has[i])
            continue;
        // A slot that just `other` has is taken over whole, whatever the weight, as there is
        // nothing to blend from.
        if (!into.has[i]) {
            into.values[i] = other.values[i];
            into.steps[i] = other.steps[i];
            into.has[i] = 1;
            continue;
        }
        into.values[i] += (other.values[i] - into.values[i]) * weight;
        if (weight >= 0.5f && other.steps[i])
            into.steps[i] = other.steps[i];
    }
}

void ClipBindings::Apply(const Pose& pose) const {
    // The pose is shorter when slots were added after sampling, and longer when bindings with more
    // slots have used it.
    size_t n = std::min(pose.has.size(), _slots.size());
    for (size_t i = 0; i < n; ++i) {
        const Slot& s = _slots[i];
        // The slot shares ownership of the life record, so the record can still be read once the
        // object is gone and the transform pointer is not.
        if (!pose.has[i] || !s.transform || !s.life->alive)
            continue;
        float v = pose.values[i];
        Transform& t = *s.transform;
        switch (s.property) {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY: {
            auto p = t.LocalPosition();
            (s.property == AnimatedProperty::PositionX ? p.x : p.y) = v;
            t.SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::RotationZ: {
            auto e = t.LocalEulerAngles();
            e.z = v;
            t.SetLocalEulerAngles(e);
            break;
        }
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY: {
            auto sc = t.LocalScale();
            (s.property == AnimatedProperty::ScaleX ? sc.x : sc.y) = v;
            t.SetLocalScale(sc);
            break;
        }
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA: {
            if (!s.color)
                break;
            auto c = s.color->GetColor();
            // Needs the four colour enumerators to be consecutive and in r, g, b, a order:
            // `ColorB` gives index 2.
            float* channel[] = {&c.r, &c.g, &c.b, &c.a};
            *channel[static_cast<int>(s.property) - static_cast<int>(AnimatedProperty::ColorR)] = v;
            s.color->SetColor(c);
            break;
        }
        case AnimatedProperty::Active:
            if (pose.steps[i])
                t.Owner().SetActive(pose.steps[i]->number != 0);
            break;
        case AnimatedProperty::Sprite:
            if (pose.steps[i] && s.sprite)
                s.sprite->SetSpriteByName(pose.steps[i]->text);
            break;
        }
    }
}

} // namespace engine
