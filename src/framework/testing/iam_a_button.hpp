// Placed next to a button: logs "<object name> clicked" at information level on each click.
#pragma once

#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

namespace framework {

class IamAButton final : public engine::Behaviour {
protected:
    void Start() override;

private:
    runtime::Connection _click;
};

} // namespace framework
