/*
 * Sorts a screen into tall or wide by where its aspect ratio lies between 4:3 and 20:9.
 */
#include "game/shell/api/game_layout_mode.hpp"

#include "runtime/errors.hpp"
#include "toolkit/math/math_extensions.hpp"

namespace game {

LayoutModeDetector::LayoutModeDetector(std::function<engine::Vector2Int()> screenSize)
    : _screenSize(std::move(screenSize)) {
    if (!_screenSize)
        throw runtime::ArgumentNullException("screenSize");
}

GameLayoutMode LayoutModeDetector::ModeFor(engine::Vector2Int screenSize) {
    using toolkit::GfxUtils::AspectRatio;
    float k = toolkit::GfxUtils::AspectRatioK(AspectRatio::Aspect_4_3, AspectRatio::Aspect_20_9, screenSize);
    // 16:10 gives k = 0.3 and is tall, 16:9 gives 0.5 and is wide.
    return k < 0.4f ? GameLayoutMode::Tall : GameLayoutMode::Wide;
}

} // namespace game
