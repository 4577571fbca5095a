// A system container that times its systems, for inspecting a running game. Unlike the plain container
// its `Initialize` does not re-activate reactive systems. Execute and cleanup do nothing while paused;
// every `avgResetInterval` frames the durations of this container and its nested debugging containers
// start again.
#pragma once

#include "ecs/debug/debug_scene.hpp"
#include "ecs/systems.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace ecs {

enum class AvgResetInterval : std::int32_t {
    Always = 1,
    VeryFast = 30,
    Fast = 60,
    Normal = 120,
    Slow = 300,
    Never = 2147483647,
};

enum class SystemInterfaceFlags : std::int32_t {
    None = 0,
    IInitializeSystem = 2,
    IExecuteSystem = 4,
    ICleanupSystem = 8,
    ITearDownSystem = 16,
    IReactiveSystem = 32,
};

class DebugSystems;

/// Timings of one system, in milliseconds.
class SystemInfo {
public:
    explicit SystemInfo(ISystem& system);

    ISystem& system() const { return *_system; }
    const std::string& systemName() const { return _systemName; }
    SystemInterfaceFlags interfaceFlags() const { return _interfaceFlags; }
    bool Has(SystemInterfaceFlags flag) const;
    bool isReactiveSystems() const { return Has(SystemInterfaceFlags::IReactiveSystem); }

    void AddExecutionDuration(double ms);
    void AddCleanupDuration(double ms);
    void ResetDurations();
    double averageExecutionDuration() const {
        return _executionCount ? _accumulatedExecution / _executionCount : 0;
    }
    double averageCleanupDuration() const { return _cleanupCount ? _accumulatedCleanup / _cleanupCount : 0; }

    double initializationDuration = 0;
    double cleanupDuration = 0;
    double teardownDuration = 0;
    double minExecutionDuration = 0;
    double maxExecutionDuration = 0;
    double minCleanupDuration = 0;
    double maxCleanupDuration = 0;
    SystemInfo* parentSystemInfo = nullptr;
    bool isActive = true;

private:
    ISystem* _system;
    SystemInterfaceFlags _interfaceFlags;
    std::string _systemName;
    double _accumulatedExecution = 0;
    int _executionCount = 0;
    double _accumulatedCleanup = 0;
    int _cleanupCount = 0;
};

/// The behaviour on a debugging container's scene object, through which an inspector reaches the
/// container. It forgets the container when that goes first, and the container forgets it when the
/// object is destroyed first.
class DebugSystemsBehaviour final : public DebugBehaviour {
public:
    DebugSystems* systems() const { return _systems; }
    void OnDestroy() override;

private:
    friend class DebugSystems;
    DebugSystems* _systems = nullptr;
};

class DebugSystems : public Systems {
public:
    /// Shared by every debugging container.
    static inline AvgResetInterval avgResetInterval = AvgResetInterval::Never;

    /// Makes the scene object "[Systems] <name>" with a `DebugSystemsBehaviour`.
    DebugSystems(std::string name, IDebugScene& scene);
    ~DebugSystems() override;
    DebugSystems(const DebugSystems&) = delete;
    DebugSystems& operator=(const DebugSystems&) = delete;

    bool paused = false;

    Systems& Add(SystemPtr system) override;
    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;
    void ResetDurations();

    SystemInfo& systemInfo() { return _systemInfo; }
    DebugObject gameObject() const { return _object; }
    const std::vector<SystemInfo*>& executeSystemInfos() const { return _executeSystemInfos; }
    const std::vector<SystemInfo*>& cleanupSystemInfos() const { return _cleanupSystemInfos; }
    double executeDuration() const { return _executeDuration; }
    double cleanupDuration() const { return _cleanupDuration; }
    /// Systems of each phase added here directly (a nested debugging container counts once).
    int initializeSystemsCount() const { return static_cast<int>(_initializeSystemInfos.size()); }
    int executeSystemsCount() const { return static_cast<int>(_executeSystemInfos.size()); }
    int cleanupSystemsCount() const { return static_cast<int>(_cleanupSystemInfos.size()); }
    int tearDownSystemsCount() const { return static_cast<int>(_tearDownSystemInfos.size()); }
    /// The same with each nested debugging container replaced by its own total.
    int totalInitializeSystemsCount() const;
    int totalExecuteSystemsCount() const;
    int totalCleanupSystemsCount() const;
    int totalTearDownSystemsCount() const;

private:
    friend class DebugSystemsBehaviour;
    enum class Phase { Initialize, Execute, Cleanup, TearDown };
    int TotalCount(Phase phase) const;

    IDebugScene* _scene;
    DebugObject _object;
    DebugSystemsBehaviour* _behaviour = nullptr;
    SystemInfo _systemInfo;
    std::vector<std::unique_ptr<SystemInfo>> _ownInfos;
    std::vector<SystemInfo*> _initializeSystemInfos, _executeSystemInfos, _cleanupSystemInfos,
        _tearDownSystemInfos;
    double _executeDuration = 0;
    double _cleanupDuration = 0;
};

} // namespace ecs
