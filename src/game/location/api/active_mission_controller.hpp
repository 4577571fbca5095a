// The books of every mission of the active location: recorded when it starts, closed when it ends
// (the soft currency paid and the index advanced on a win, a life spent on a loss), and a mission left
// running when the game stopped closed as lost at the next entry. Lives in the location's container.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"

#include <cstdint>
#include <memory>

namespace game {

class EndMissionInfo;
enum class EndLevelResult;

/// What the mission report tells about a closed mission.
struct MissionCompleteData {
    app::DbEntityId MissionId;
    app::DbEntityId LocationId;
    std::int32_t MissionIndex = 0;
    bool IsWin = false;
    bool IsInfiniteLevel = false;
    /// The mission was continued for hard currency.
    bool IsPaidContinuation = false;
};

class IActiveMissionController {
public:
    virtual ~IActiveMissionController() = default;

    /// Raised with the started mission's id.
    runtime::Event<const app::DbEntityId&> MissionStarted;
    /// Raised when a mission that was recorded this run is closed.
    runtime::Event<const MissionCompleteData&> ReportMissionCompleted;

    /// Closes a mission still recorded as running as lost; completes at once when none is.
    virtual runtime::Task<> FailActiveMissionAsync() = 0;
    /// Records the current mission as running and saves when saving is allowed. Completes at once.
    virtual runtime::Task<> MissionStartedAsync() = 0;
    /// Closes the running mission with that result, saves and returns what it earned. Any result but
    /// `Completed` and `Failed` is an `ArgumentOutOfRangeException` "Unknown EndLevelResult {0}"; a
    /// failed life payment fails the task before the save.
    virtual runtime::Task<std::shared_ptr<EndMissionInfo>>
    MissionCompletedAsync(EndLevelResult levelResult) = 0;
};

} // namespace game
