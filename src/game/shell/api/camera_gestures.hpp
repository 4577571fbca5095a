// The camera's pan and zoom by touch, as far as an input lock switches them on and off.
#pragma once

#include <memory>

namespace runtime::di {
class Container;
}

namespace game {

class CameraMove;
class CameraZoom;

class CameraGestures {
public:
    CameraGestures() = default;
    /// The pan and the zoom the container gives, either or both of which may be missing.
    explicit CameraGestures(runtime::di::Container& container);

    /// Lets the player's touches move the camera, or not; nothing for a gesture that is missing.
    void SetActive(bool active) const;

private:
    std::shared_ptr<CameraZoom> _zoom;
    std::shared_ptr<CameraMove> _move;
};

} // namespace game
