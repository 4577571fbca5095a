// The mission's controller and the builder of the model a mission runs on. The mission simulation
// owns both; the mission states reach them through `WeakRef` holders filled by the location.
#pragma once

#include "runtime/tasks/task.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// Everything one run of a mission needs, built when the mission is entered. Shared by the states and
/// the controller; the mission simulation adds its members.
class MissionRuntimeModel {
public:
    virtual ~MissionRuntimeModel() = default;
    /// The boosters the player chose before the mission (resource ids).
    std::vector<std::string> UseBoosters;
};

class IMissionRuntimeModelBuilder {
public:
    virtual ~IMissionRuntimeModelBuilder() = default;
    virtual std::shared_ptr<MissionRuntimeModel> Build(std::vector<std::string> useBoosters) = 0;
};

class IPlayMissionController {
public:
    virtual ~IPlayMissionController() = default;
    virtual runtime::Task<> OnEnterMissionAsync(std::shared_ptr<MissionRuntimeModel> model) = 0;
    virtual runtime::Task<> OnExitMissionAsync() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

} // namespace game
