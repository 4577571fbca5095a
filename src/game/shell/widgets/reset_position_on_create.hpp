// Puts its object at a stored world position when the object is created, whatever the template or
// the parent placed it at.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace game {

class ResetPositionOnCreate final : public engine::Behaviour {
public:
    engine::Vector3 _position;

protected:
    void Awake() override;
};

} // namespace game
