/*
 * Opens and closes a hint bubble by switching its owner object active and inactive. Show activates
 * the owner, OnEnable notes the frame, and Update checks that frame before reading input.
 */
#include "game/shell/widgets/hint_widget.hpp"

#include "engine/input/pointer/event_system.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/label.hpp"
#include "ui/input/ui_input_extensions.hpp"

namespace game {

void AbstractHintWidget::Awake() {
    Owner().SetActive(false);
}

void AbstractHintWidget::OnEnable() {
    _openedFrame = GetWorld().GetTime().frameCount;
}

void AbstractHintWidget::Update() {
    // The touch that opened the bubble does not close it.
    if (GetWorld().GetTime().frameCount == _openedFrame)
        return;
    // Without an event system or an input source the bubble stays open.
    const engine::EventSystem* events = engine::EventSystem::Current(GetWorld());
    const engine::IInputSource* input = events ? events->InputSource() : nullptr;
    if (input && ui::UiInputExtensions::IsMouseDownOrTouchBegan(*input))
        Owner().SetActive(false);
}

void SimpleHintWidget::Show(std::string localizedText) {
    _text->SetText(std::move(localizedText));
    // Activated after the text is set, so the bubble does not open with its previous text.
    Owner().SetActive(true);
}

} // namespace game
