/*
 * Appends the world's delta time to FrameTime on each update, without limit.
 */
#include "framework/testing/performance_collector.hpp"

#include "engine/scene/world.hpp"

namespace framework {

void PerformanceCollector::Update() {
    FrameTime.AddValue(GetWorld().GetTime().deltaTime);
}

} // namespace framework
