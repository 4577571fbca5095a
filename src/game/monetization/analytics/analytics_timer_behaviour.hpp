// Drives the play-time timer from the frame loop: each update hands it the world's real time. Lives
// on a persistent object; ends the timer's session when destroyed.
#pragma once

#include "engine/scene/component.hpp"

#include <memory>

namespace game {

class AnalyticsTimerService;

class AnalyticsTimerBehaviour final : public engine::Behaviour {
public:
    AnalyticsTimerBehaviour() = default;
    explicit AnalyticsTimerBehaviour(std::weak_ptr<AnalyticsTimerService> timer)
        : _timer(std::move(timer)) {}
    void Update() override;
    void OnDestroy() override;

private:
    std::weak_ptr<AnalyticsTimerService> _timer;
};

} // namespace game
