// Lets a tutorial wait give up when its mission is left. The watch latches once the mission controller
// reports that the running mission stopped; a wait that began while a mission was still being entered
// is not ended by that mission's start. Without a mission controller (outside a location) nothing ends.
#pragma once

#include "runtime/event.hpp"

#include <functional>
#include <memory>
#include <string>

namespace game {

class IPlayMissionController;

class MissionEndWatch {
public:
    /// Starts watching; `onEnded` (may be empty) runs once, inside the controller's notification.
    explicit MissionEndWatch(IPlayMissionController* controller, std::function<void()> onEnded = {});
    MissionEndWatch(const MissionEndWatch&) = delete;
    MissionEndWatch& operator=(const MissionEndWatch&) = delete;

    bool Ended() const { return *_ended; }
    /// `InvalidOperationException` "The mission ended while waiting for <what>" once ended.
    void ThrowIfEnded(const std::string& what) const;

private:
    std::shared_ptr<bool> _ended = std::make_shared<bool>(false);
    runtime::Connection _connection;
};

/// The error a wait ends with when its mission is left.
[[noreturn]] void ThrowMissionEnded(const std::string& what);

} // namespace game
