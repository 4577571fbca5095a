// An exchangeable way of turning input into events for the event system on the same object. Each
// frame the event system ticks every active module there, picks one (a forced module first, else the
// first that wants to run, in component order) and lets only that one process. Without any module the
// event system processes its input source itself.
//
// A module reads the event system's input source unless it was given an override of its own.
#pragma once

#include "engine/input/input_source.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/pointer_events.hpp"

namespace engine {

class EventSystem;

class BaseInputModule : public Behaviour {
public:
    /// The override when set, else the event system's source; null when there is neither.
    IInputSource* Input() const;
    /// Replaces the source this module reads (null goes back to the event system's); it must outlive
    /// the module or be replaced.
    void SetInputOverride(IInputSource* source) { _inputOverride = source; }
    IInputSource* InputOverride() const { return _inputOverride; }
    /// The event system on this module's object; null when there is none.
    EventSystem* GetEventSystem() const;

    /// Called every frame on every active module, before the choice.
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() const { return true; }
    /// Whether the module wants to process this frame. The base answers whether it is active and
    /// enabled, with an event system and a source to read.
    virtual bool ShouldActivateModule() const;
    /// A forced module is chosen over every other whenever it is supported.
    virtual bool IsForced() const { return false; }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    /// One frame of processing while this is the event system's current module.
    virtual void Process() = 0;
    /// The pointer data the module keeps for a pointer, or null.
    virtual const PointerEventData* PointerData(int /*pointerId*/) const { return nullptr; }
    /// Whether the pointer (-1: any pointer) was over an object when last processed.
    virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }

protected:
    BaseInputModule() = default;

private:
    IInputSource* _inputOverride = nullptr;
};

} // namespace engine
