// A hint bubble that closes on the next touch. It deactivates its own object when created (so its
// template is saved active) and, while active, deactivates it again in the first frame after the one
// it was opened in in which a touch begins anywhere on the screen. Touches are read from the world's
// event system's input.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

#include <cstdint>
#include <string>

namespace engine {
class Label;
}

namespace game {

class AbstractHintWidget : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::int64_t _openedFrame = -1;
};

class SimpleHintWidget final : public AbstractHintWidget {
public:
    /// The bubble's text; required.
    engine::Ref<engine::Label> _text;

    /// Shows the already localized text and opens the bubble.
    void Show(std::string localizedText);
};

} // namespace game
