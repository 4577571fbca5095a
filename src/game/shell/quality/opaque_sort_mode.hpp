// How a camera would order its opaque objects. The renderer draws sprites in sorting order and has no
// opaque pass, so the mode is only recorded: on waking, `OpaqueSortMode` writes `_mode` into the
// `CameraOpaqueSorting` setting of its camera's object (adding the setting when missing). A camera is
// required on the same object (a `runtime::Exception` naming the object otherwise).
#pragma once

#include "engine/scene/component.hpp"

#include <cstdint>

namespace engine {
class Camera;
}

namespace game {

enum class OpaqueSortingMode : std::uint8_t { Default, FrontToBack, NoDistanceSort };

/// The per-camera record of the opaque sorting mode.
class CameraOpaqueSorting final : public engine::Component {
public:
    OpaqueSortingMode mode = OpaqueSortingMode::Default;
};

class OpaqueSortMode final : public engine::Behaviour {
public:
    OpaqueSortingMode _mode = OpaqueSortingMode::Default;

protected:
    void Awake() override;

private:
    engine::Camera* _camera = nullptr;
};

} // namespace game
