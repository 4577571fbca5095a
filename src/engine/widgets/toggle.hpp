// An on/off control: a click while interactable flips `IsOn` and raises `onValueChanged`. The optional
// `graphic` object (the check mark) is active exactly while the toggle is on.
#pragma once

#include "engine/scene/object.hpp"
#include "engine/widgets/selectable.hpp"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Ref<SceneObject> graphic;
    runtime::Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    /// Raises `onValueChanged` when the value changes.
    void SetIsOn(bool value);
    /// Sets the value without raising the event.
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& e) override;

    static void Reflect(runtime::ClassBuilder<Toggle>& t);

protected:
    void Awake() override { Refresh(); }

private:
    void Refresh();
    bool _isOn = false;
};

} // namespace engine
