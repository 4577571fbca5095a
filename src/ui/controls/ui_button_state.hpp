// Shows the normal look of a `UIButton` on the same object while it is interactable and the disabled
// look otherwise, refreshed on every write of its `Interactable`.
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

namespace ui {

class UIButtonState final : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _normalState;
    engine::Ref<engine::SceneObject> _disabledState;

    void Apply(bool interactable);

protected:
    /// Fails with the required-component message without a `UIButton` on the object.
    void Awake() override;

private:
    runtime::Connection _changed;
};

} // namespace ui
