// The location's bookkeeping of the mission being played: its start and its result.
#pragma once

#include "runtime/tasks/task.hpp"

#include <memory>

namespace game {

enum class EndLevelResult;
class EndMissionInfo;

class IActiveMissionController {
public:
    virtual ~IActiveMissionController() = default;
    /// Records the mission as running (and saves when saving is allowed).
    virtual runtime::Task<> MissionStartedAsync() = 0;
    /// Books the result: pays the earned money on a win, takes a life on a loss, saves. The summary
    /// the win window shows.
    virtual runtime::Task<std::shared_ptr<EndMissionInfo>> MissionCompletedAsync(EndLevelResult result) = 0;
};

} // namespace game
