/*
 * Keeps the device name, the preset names and the chosen index, and refuses an index outside the
 * names before the current choice changes.
 */
#include "game/shell/quality/graphics_quality.hpp"

#include "runtime/errors.hpp"

namespace game {

GraphicsQuality::GraphicsQuality(std::string deviceName, std::vector<std::string> presetNames)
    : _deviceName(std::move(deviceName))
    , _presetNames(std::move(presetNames)) {}

void GraphicsQuality::SetPreset(int index, bool /*applyExpensiveChanges*/) {
    if (index < 0 || index >= static_cast<int>(_presetNames.size()))
        throw runtime::ArgumentOutOfRangeException("index");
    _current = index;
}

} // namespace game
