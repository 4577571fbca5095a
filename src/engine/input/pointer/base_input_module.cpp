/*
 * Resolves where a module reads its input: its own override first, otherwise the source of the
 * event system on the same object; without either the base check refuses activation.
 */
#include "engine/input/pointer/base_input_module.hpp"

#include "engine/input/pointer/event_system.hpp"
#include "engine/scene/scene_object.hpp"

namespace engine {

IInputSource* BaseInputModule::Input() const {
    if (_inputOverride)
        return _inputOverride;
    EventSystem* system = GetEventSystem();
    return system ? system->InputSource() : nullptr;
}

EventSystem* BaseInputModule::GetEventSystem() const {
    return Owner().GetComponent<EventSystem>();
}

bool BaseInputModule::ShouldActivateModule() const {
    return IsActiveAndEnabled() && GetEventSystem() && Input();
}

} // namespace engine
