// The three quality levels (bit values) and their names, which are also the engine's preset names.
#pragma once

#include <optional>
#include <string_view>

namespace game {

enum class QualityLevel { Low = 1, Medium = 2, Normal = 4 };

/// "Low", "Medium" or "Normal"; the number as text for anything else.
std::string_view QualityLevelName(QualityLevel level);
/// The level with that numeric value; none unless it is 1, 2 or 4.
std::optional<QualityLevel> QualityLevelFromInt(int value);

} // namespace game
