// The frame's clock: scaled game time and unscaled real time, stepped once per frame by the world.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;         ///< this frame, scaled, capped by `maximumDeltaTime`
    float unscaledDeltaTime = 0; ///< this frame, real, capped by `maximumDeltaTime`
    double time = 0;             ///< scaled seconds since start
    double unscaledTime = 0;     ///< real seconds since start
    float timeScale = 1;         ///< 0 stops scaled time (modal windows)
    float maximumDeltaTime = 0.1f;
    std::int64_t frameCount = 0;
};

} // namespace engine
