// Questions about this frame's touches and about whether a pointer is over the interface, so that
// gameplay input can ignore touches that belong to it. The touch tests read touches only; the mouse is
// not consulted (a held left button is touch 0 anyway).
#pragma once

#include <cstdint>
#include <optional>

namespace engine {
class EventSystem;
class IInputSource;
} // namespace engine

namespace ui::UiInputExtensions {

enum class PointerOverUIResult : std::int32_t {
    OnUI = 0,        ///< over the interface
    PassUI = 1,      ///< not over it: the input may go to the game
    OnFilteredUI = 2 ///< over the interface, but over no object with a `UIClickFilter`
};

/// A touch is ending this frame.
bool IsAnyClickPresent(const engine::IInputSource& input);
/// A touch began or moved this frame (one held still does not count).
bool IsUserAnytherePressed(const engine::IInputSource& input);
/// A touch began this frame.
bool IsMouseDownOrTouchBegan(const engine::IInputSource& input);

/// One pointer (`pointerId`, or any pointer): with `hitOnlyFilter`, only objects carrying a
/// `UIClickFilter` count. The filtered cast takes the position of the touch at the index equal to
/// `pointerId` when there is one, else the mouse position with pointer id -1.
PointerOverUIResult IsPointerOverUISceneObject(const engine::EventSystem& events, bool hitOnlyFilter,
                                               std::optional<int> pointerId = std::nullopt);
/// Any pointer first, then each touch (all, or the one with finger `pointerId`) that began this frame.
PointerOverUIResult IsPointerOverUIObject(const engine::EventSystem& events, bool hitOnlyFilter,
                                          std::optional<int> pointerId = std::nullopt);

} // namespace ui::UiInputExtensions
