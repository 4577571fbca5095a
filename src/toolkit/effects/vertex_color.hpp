// The packed colour of a vertex as a float colour and back.
#pragma once

#include "engine/math/color.hpp"

#include <cstdint>

namespace toolkit::detail {

constexpr engine::Color UnpackColor(std::uint32_t packed) {
    return engine::ToColor(
        engine::Color32{static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
                        static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 24)});
}

inline std::uint32_t PackColor(const engine::Color& color) {
    return engine::ToColor32(color).Packed();
}

} // namespace toolkit::detail
