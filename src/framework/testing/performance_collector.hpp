// Collects the scaled delta time of every frame it runs in.
#pragma once

#include "engine/scene/component.hpp"
#include "framework/testing/performance_track.hpp"

namespace framework {

class PerformanceCollector final : public engine::Behaviour {
public:
    PerformanceTrack FrameTime;

protected:
    void Update() override;
};

} // namespace framework
