// A control that raises `onClick` when clicked while interactable, or when code calls `Press`.
#pragma once

#include "engine/widgets/selectable.hpp"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    runtime::Event<> onClick;

    /// Clicks the button from code: raises `onClick` when it is interactable, like a tap would.
    void Press();

    void OnPointerClick(PointerEventData& e) override;

    static void Reflect(runtime::ClassBuilder<Button>& t);
};

} // namespace engine
