// Three small behaviours that scenes carry: one keeps its object across scene loads, one removes its
// object as soon as it wakes, and one scales the drag threshold to the screen's density.
#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Input;
}

namespace toolkit {

/// On waking, marks its object (a root object) to survive scene loads.
class PersistentObject final : public engine::Behaviour {
protected:
    void Awake() override;
};

/// On waking, destroys its object (at the end of the frame).
class DestroyOnAwake final : public engine::Behaviour {
protected:
    void Awake() override;
};

/// On start, raises the input's drag threshold t to trunc(dpi x t / `_mediumSizedScreenDevicesDpi`)
/// when that is larger, and logs ">>> Pixel drag threshold: {0}". Without an input bound, start is an
/// `InvalidOperationException`.
class DragThresholdUtil final : public engine::Behaviour {
public:
    float _mediumSizedScreenDevicesDpi = 160;
    /// The device input whose threshold is scaled; set by whoever places the behaviour.
    engine::Input* input = nullptr;

protected:
    void Start() override;
};

} // namespace toolkit
