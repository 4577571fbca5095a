// Wide or tall: how the screen's aspect ratio places the mission view and the mission's heads-up
// display. Landscape screens run from 4:3 to 20:9; the switch lies at about 1.689 (16:10 is tall,
// 16:9 wide).
#pragma once

#include "engine/math/vector.hpp"

#include <functional>

namespace game {

enum class GameLayoutMode { Wide = 0, Tall = 1 };

class LayoutModeDetector {
public:
    /// `screenSize` gives the screen's size in pixels whenever asked.
    explicit LayoutModeDetector(std::function<engine::Vector2Int()> screenSize);

    GameLayoutMode GetMode() const { return ModeFor(ScreenSize()); }
    engine::Vector2Int ScreenSize() const { return _screenSize(); }

    /// The mode of a screen of that size (long side over short side, so either orientation).
    static GameLayoutMode ModeFor(engine::Vector2Int screenSize);

private:
    std::function<engine::Vector2Int()> _screenSize;
};

} // namespace game
