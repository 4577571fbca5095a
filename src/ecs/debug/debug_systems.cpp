/*
 * Runs a container's systems phase by phase and measures each call on the scene's clock. Adding a
 * system files its info record in one list per phase it takes part in, and the phase methods walk
 * those lists. A nested debugging container appears in its parent as a single timed system while
 * timing its own contents itself. The container and its scene behaviour point at each other, and
 * whichever goes first clears the other's pointer.
 */
#include "ecs/debug/debug_systems.hpp"

#include "ecs/value_component.hpp"

namespace ecs {

namespace {
SystemInterfaceFlags FlagsOf(ISystem& s) {
    int f = 0;
    if (dynamic_cast<IInitializeSystem*>(&s))
        f |= static_cast<int>(SystemInterfaceFlags::IInitializeSystem);
    // Reactive is tested first and excludes the execute flag, so a system that is both counts as
    // reactive only. With cleanup, a reactive system gets 32 | 8 = 40 and a plain execute system 4
    // | 8 = 12.
    if (dynamic_cast<IReactiveSystem*>(&s))
        f |= static_cast<int>(SystemInterfaceFlags::IReactiveSystem);
    else if (dynamic_cast<IExecuteSystem*>(&s))
        f |= static_cast<int>(SystemInterfaceFlags::IExecuteSystem);
    if (dynamic_cast<ICleanupSystem*>(&s))
        f |= static_cast<int>(SystemInterfaceFlags::ICleanupSystem);
    if (dynamic_cast<ITearDownSystem*>(&s))
        f |= static_cast<int>(SystemInterfaceFlags::ITearDownSystem);
    return static_cast<SystemInterfaceFlags>(f);
}

/// Times `call` on the scene's clock.
template <typename F>
double Time(IDebugScene& scene, F&& call) {
    double start = scene.ElapsedMilliseconds();
    call();
    return scene.ElapsedMilliseconds() - start;
}
} // namespace

SystemInfo::SystemInfo(ISystem& system)
    : _system(&system)
    , _interfaceFlags(FlagsOf(system)) {
    auto* debug = dynamic_cast<DebugSystems*>(&system);
    _systemName = debug ? debug->Name() : detail::ShortNameOf(typeid(system));
}

bool SystemInfo::Has(SystemInterfaceFlags flag) const {
    return (static_cast<int>(_interfaceFlags) & static_cast<int>(flag)) != 0;
}

void SystemInfo::AddExecutionDuration(double ms) {
    // A minimum of 0 is taken as not yet set, so the first sample replaces it. Samples 5, 3 and 8
    // leave a minimum of 3, a maximum of 8 and an average of 16 / 3.
    if (minExecutionDuration == 0 || minExecutionDuration > ms)
        minExecutionDuration = ms;
    if (maxExecutionDuration < ms)
        maxExecutionDuration = ms;
    _accumulatedExecution += ms;
    ++_executionCount;
}

void SystemInfo::AddCleanupDuration(double ms) {
    if (minCleanupDuration == 0 || minCleanupDuration > ms)
        minCleanupDuration = ms;
    if (maxCleanupDuration < ms)
        maxCleanupDuration = ms;
    _accumulatedCleanup += ms;
    ++_cleanupCount;
}

void SystemInfo::ResetDurations() {
    // Restarts only the sums and counts behind the averages; the minimum and maximum carry on
    // across resets.
    _accumulatedExecution = 0;
    _executionCount = 0;
    _accumulatedCleanup = 0;
    _cleanupCount = 0;
}

DebugSystems::DebugSystems(std::string name, IDebugScene& scene)
    : Systems(std::move(name))
    , _scene(&scene)
    , _object(scene.CreateObject("[Systems] " + Name()))
    , _systemInfo(*this) {
    _behaviour = &scene.AddBehaviour(_object, std::make_unique<DebugSystemsBehaviour>());
    _behaviour->_systems = this;
}

DebugSystems::~DebugSystems() {
    if (_behaviour)
        _behaviour->_systems = nullptr;
}

void DebugSystemsBehaviour::OnDestroy() {
    if (_systems)
        _systems->_behaviour = nullptr;
    _systems = nullptr;
}

Systems& DebugSystems::Add(SystemPtr system) {
    SystemInfo* info;
    if (auto* nested = dynamic_cast<DebugSystems*>(system.get())) {
        _scene->SetParent(nested->gameObject(), _object);
        // Shares the child's own record, so isActive and the timings are the same seen from parent
        // or child.
        info = &nested->systemInfo();
    } else {
        // Held through unique_ptr so that the raw pointers in the phase lists stay valid when this
        // vector grows. The record points at the system itself, which the move at the end does not
        // relocate.
        _ownInfos.push_back(std::make_unique<SystemInfo>(*system));
        info = _ownInfos.back().get();
    }
    info->parentSystemInfo = &_systemInfo;
    if (info->Has(SystemInterfaceFlags::IInitializeSystem))
        _initializeSystemInfos.push_back(info);
    if (info->Has(SystemInterfaceFlags::IExecuteSystem) || info->Has(SystemInterfaceFlags::IReactiveSystem))
        _executeSystemInfos.push_back(info);
    if (info->Has(SystemInterfaceFlags::ICleanupSystem))
        _cleanupSystemInfos.push_back(info);
    if (info->Has(SystemInterfaceFlags::ITearDownSystem))
        _tearDownSystemInfos.push_back(info);
    return Systems::Add(std::move(system));
}

void DebugSystems::ResetDurations() {
    // Entering a nested container here also restarts its cleanup records, so the second loop need
    // not descend.
    for (auto* info : _executeSystemInfos) {
        info->ResetDurations();
        if (auto* nested = dynamic_cast<DebugSystems*>(&info->system()))
            nested->ResetDurations();
    }
    for (auto* info : _cleanupSystemInfos)
        info->ResetDurations();
}

void DebugSystems::Initialize() {
    for (std::size_t i = 0; i < _initializeSystemInfos.size(); ++i) {
        SystemInfo* info = _initializeSystemInfos[i];
        if (info->isActive)
            info->initializationDuration =
                Time(*_scene, [&] { dynamic_cast<IInitializeSystem&>(info->system()).Initialize(); });
    }
}

void DebugSystems::Execute() {
    // Returning before the sum is zeroed keeps the last measured total readable during a pause.
    if (paused)
        return;
    _executeDuration = 0;
    // Resetting before the loop makes this frame's samples the first of the new average. With
    // Normal (120) it happens on frames 0, 120, 240 and so on; with Always (1), on every frame.
    if (_scene->frameCount() % static_cast<int>(avgResetInterval) == 0)
        ResetDurations();
    for (std::size_t i = 0; i < _executeSystemInfos.size(); ++i) {
        SystemInfo* info = _executeSystemInfos[i];
        if (!info->isActive)
            continue;
        double ms = Time(*_scene, [&] { dynamic_cast<IExecuteSystem&>(info->system()).Execute(); });
        _executeDuration += ms;
        info->AddExecutionDuration(ms);
    }
}

void DebugSystems::Cleanup() {
    if (paused)
        return;
    _cleanupDuration = 0;
    for (std::size_t i = 0; i < _cleanupSystemInfos.size(); ++i) {
        SystemInfo* info = _cleanupSystemInfos[i];
        if (!info->isActive)
            continue;
        double ms = Time(*_scene, [&] { dynamic_cast<ICleanupSystem&>(info->system()).Cleanup(); });
        _cleanupDuration += ms;
        info->AddCleanupDuration(ms);
    }
}

// Runs even while paused, as Initialize does, but still skips inactive systems.
void DebugSystems::TearDown() {
    for (std::size_t i = 0; i < _tearDownSystemInfos.size(); ++i) {
        SystemInfo* info = _tearDownSystemInfos[i];
        if (info->isActive)
            info->teardownDuration =
                Time(*_scene, [&] { dynamic_cast<ITearDownSystem&>(info->system()).TearDown(); });
    }
}

int DebugSystems::TotalCount(Phase phase) const {
    // The order must match Phase, whose value is used as the index.
    const std::vector<SystemInfo*>* lists[] = {&_initializeSystemInfos, &_executeSystemInfos,
                                               &_cleanupSystemInfos, &_tearDownSystemInfos};
    int n = 0;
    // Two plain systems beside a nested container holding three give 2 + 3 = 5, where the direct
    // count is 3.
    for (auto* info : *lists[static_cast<int>(phase)])
        if (auto* nested = dynamic_cast<DebugSystems*>(&info->system()))
            n += nested->TotalCount(phase);
        else
            ++n;
    return n;
}

int DebugSystems::totalInitializeSystemsCount() const {
    return TotalCount(Phase::Initialize);
}
int DebugSystems::totalExecuteSystemsCount() const {
    return TotalCount(Phase::Execute);
}
int DebugSystems::totalCleanupSystemsCount() const {
    return TotalCount(Phase::Cleanup);
}
int DebugSystems::totalTearDownSystemsCount() const {
    return TotalCount(Phase::TearDown);
}

} // namespace ecs
