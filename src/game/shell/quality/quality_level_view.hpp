// Marks a scene object with the quality levels it is meant for. Nothing acts on the mark yet.
#pragma once

#include "engine/scene/component.hpp"

namespace game {

class QualityLevelView final : public engine::Behaviour {
public:
    /// A set of `QualityLevel` bits; all three levels by default.
    int EnabledLevels = 7;
};

} // namespace game
