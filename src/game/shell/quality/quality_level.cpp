/*
 * Converts between quality levels, their names and raw integers, letting no unlisted integer
 * become a `QualityLevel`.
 */
#include "game/shell/quality/quality_level.hpp"

#include <array>
#include <string>

namespace game {

std::string_view QualityLevelName(QualityLevel level) {
    switch (level) {
    case QualityLevel::Low:
        return "Low";
    case QualityLevel::Medium:
        return "Medium";
    case QualityLevel::Normal:
        return "Normal";
    }
    // The returned view points into this per-thread text, so the next unlisted value on the same
    // thread overwrites it.
    static thread_local std::string number;
    number = std::to_string(static_cast<int>(level));
    return number;
}

std::optional<QualityLevel> QualityLevelFromInt(int value) {
    switch (value) {
    case 1:
    case 2:
    case 4:
        return static_cast<QualityLevel>(value);
    default:
        return std::nullopt;
    }
}

} // namespace game
