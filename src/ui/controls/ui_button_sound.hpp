// Plays its clip (or, without one, the kit's press sound) through the configured interface sound player
// on every press of the object, interactable or not.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/pointer_events.hpp"

namespace ui {

class UIButtonSound final : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::AudioClipPtr _sound;

    /// Nothing before the configuration is loaded.
    void OnPointerDown(engine::PointerEventData& e) override;
};

} // namespace ui
