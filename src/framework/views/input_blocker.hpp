// On the full-screen image behind a blocking dialog: turns every pointer click on it into `OnClick`.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/pointer_events.hpp"
#include "runtime/event.hpp"

namespace framework {

class InputBlocker final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    runtime::Event<> OnClick;
    void OnPointerClick(engine::PointerEventData&) override { OnClick.Raise(); }
};

} // namespace framework
