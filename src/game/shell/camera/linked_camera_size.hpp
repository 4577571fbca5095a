// Keeps the camera on the same object at the orthographic size of a master camera: once when the
// object starts, then every late frame. Differences under 0.01 are left alone. A missing camera on
// the object is an `InvalidOperationException` at start; without a master nothing happens.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {
class Camera;
}

namespace game {

class LinkedCameraSize final : public engine::Behaviour {
public:
    static constexpr float SizeTolerance = 0.01f;

    engine::Ref<engine::Camera> MasterCamera;

    /// Copies the master's size when it differs by the tolerance or more.
    void UpdateSize();

protected:
    void Start() override;
    void LateUpdate() override { UpdateSize(); }

private:
    engine::Camera* _camera = nullptr;
};

} // namespace game
