// Systems: the objects game logic runs in. A system implements one or more of the phase interfaces;
// `Systems` sorts each added system into per-phase lists and runs the phases, and is itself a system,
// so containers nest. The interfaces share `ISystem` virtually, so one object may implement several.
//
// Phase runs go by index and read the list's length before every step: a system added during a run
// runs in the same pass. `Initialize` re-activates the container's reactive systems before *each*
// initialize system, so when it returns the reactive systems hold only what the last initialize step
// caused.
//
// A reactive system asks its subclass for fresh monitors on every `Activate` and runs them on each
// execute step. Contexts must outlive the systems that watch them.
#pragma once

#include "ecs/collector.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ecs {

class ISystem {
public:
    virtual ~ISystem() = default;
};

class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
};

class ICleanupSystem : public virtual ISystem {
public:
    virtual void Cleanup() = 0;
};

class ITearDownSystem : public virtual ISystem {
public:
    virtual void TearDown() = 0;
};

class IReactiveSystem : public virtual IExecuteSystem {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Clear() = 0;
};

using SystemPtr = std::shared_ptr<ISystem>;

class Systems : public virtual IInitializeSystem,
                public virtual IExecuteSystem,
                public virtual ICleanupSystem,
                public virtual ITearDownSystem {
public:
    explicit Systems(std::string name = "Systems");

    const std::string& Name() const { return _name; }

    /// Appends the system to each phase list it implements, and to the list of all; checks nothing (a
    /// system added twice runs twice).
    virtual Systems& Add(SystemPtr system);

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

    /// Over the execute list, recursing into nested containers.
    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

    const std::vector<SystemPtr>& GetAllSystems() const { return _allSystems; }

protected:
    std::vector<SystemPtr> _initializeSystems;
    std::vector<SystemPtr> _executeSystems;
    std::vector<SystemPtr> _cleanupSystems;
    std::vector<SystemPtr> _tearDownSystems;
    std::vector<SystemPtr> _allSystems;

private:
    template <typename F>
    void EachReactive(F&& step);

    std::string _name;
};

class ReactiveSystem : public virtual IReactiveSystem {
public:
    ReactiveSystem() = default;
    ~ReactiveSystem() override;
    ReactiveSystem(const ReactiveSystem&) = delete;
    ReactiveSystem& operator=(const ReactiveSystem&) = delete;

    /// Deactivates, takes fresh monitors from `Subscribe()` and activates them.
    void Activate() override;
    /// Stops collection; the monitors are kept.
    void Deactivate() override;
    /// Clears and drops the monitors; execute does nothing until the next `Activate`.
    void Clear() override;
    /// Runs each monitor in order (over its own reference, so a processor may clear its own system).
    void Execute() override;

    /// New monitors on every call, typically `GroupExtension::OnAdded(group, processor)`.
    virtual std::vector<MonitorPtr> Subscribe() = 0;

    const MonitorList& monitors() const { return _monitors; }
    /// "ReactiveSystem(" + the registered short name of the class + ")", built once.
    std::string ToString() const;

private:
    void DeactivateMonitors();

    MonitorList _monitors;
    mutable std::optional<std::string> _toStringCache;
};

/// Calls `Execute(entity)` for each member of the context's group of the matcher, over the group's
/// snapshot.
class ExecuteSystem : public virtual IExecuteSystem {
public:
    ExecuteSystem(Context& context, Matcher matcher);
    void Execute() override;
    virtual void Execute(Entity& entity) = 0;

protected:
    Matcher _matcher;
    Context& _context;
};

} // namespace ecs
