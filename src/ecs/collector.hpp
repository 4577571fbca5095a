// Collectors and monitors: what reactive systems are made of.
//
// A collector listens to the added and/or removed events of one or more groups of one context and
// gathers the entities that caused them, each retained (once) until the collector is cleared; it hands
// them out in the order they were first collected since the last clear. Because a commit is reported by
// a group as removed, added, updated, a collector on "added" also gathers modified entities.
//
// A monitor couples one collector with an optional filter and processor. `Execute` moves the collected
// entities that pass the filter into a reused buffer, retained by the monitor, clears the collector,
// calls the processor with the buffer and releases them again, also when the processor fails. Entities
// destroyed since they were collected are handed over too: processors test `isEnabled()`. On the steady
// path (a buffer and retain lists that have already grown) `Execute` allocates nothing.
//
// Collectors and monitors deactivate themselves when destroyed; the context must outlive them.
#pragma once

#include "ecs/entity_set.hpp"
#include "ecs/group.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ecs {

class Context;

enum class GroupEvent : std::uint8_t { Added = 0, Removed = 1, AddedOrRemoved = 2 };

struct TriggerOnEvent {
    Matcher matcher;
    GroupEvent groupEvent;
};

namespace TriggerOnEventMatcherExtension {
TriggerOnEvent Added(const Matcher& matcher);
TriggerOnEvent Removed(const Matcher& matcher);
TriggerOnEvent AddedOrRemoved(const Matcher& matcher);
} // namespace TriggerOnEventMatcherExtension

class ICollector : public RetainOwner {
public:
    virtual int count() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void ClearCollectedEntities() = 0;
    /// A copy of the collected entities, in collection order.
    virtual std::vector<Entity*> GetCollectedEntities() const = 0;
    virtual const EntitySet& collectedEntities() const = 0;
};

class Collector final : public ICollector {
public:
    Collector(Group& group, GroupEvent groupEvent);
    /// Equal lengths, else `CollectorException`. Active at once.
    Collector(std::vector<Group*> groups, std::vector<GroupEvent> groupEvents);
    ~Collector() override;
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    int count() const override { return _collectedEntities.size(); }
    /// Subscribes to each group's events of its kind; activating an active collector changes nothing.
    void Activate() override;
    /// Unsubscribes from every group, then clears.
    void Deactivate() override;
    /// Releases every collected entity, in collection order, and forgets them.
    void ClearCollectedEntities() override;
    std::vector<Entity*> GetCollectedEntities() const override { return _collectedEntities.ToVector(); }
    const EntitySet& collectedEntities() const override { return _collectedEntities; }

    /// "Collector(Group(AllOf(A)), ...)", built once.
    std::string ToString() const override;

private:
    void AddEntity(Group& group, Entity& entity, int index, const ComponentPtr& component);
    void Unsubscribe(Group& group);

    EntitySet _collectedEntities;
    std::vector<Group*> _groups;
    std::vector<GroupEvent> _groupEvents;
    GroupChanged::Delegate _addEntityCache;
    mutable std::optional<std::string> _toStringCache;
};

using MonitorFilter = std::function<bool(Entity&)>;
/// The list is the monitor's buffer: valid for the call only.
using MonitorProcessor = std::function<void(const std::vector<Entity*>&)>;
using EventMonitorProcessor = std::function<void()>;

class IMonitor {
public:
    virtual ~IMonitor() = default;
    virtual IMonitor& Where(MonitorFilter filter) = 0;
    virtual IMonitor& Trigger(MonitorProcessor processor) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Clear() = 0;
    virtual void Execute() = 0;
};

using MonitorPtr = std::shared_ptr<IMonitor>;

class Monitor final : public IMonitor, public RetainOwner {
public:
    explicit Monitor(std::unique_ptr<ICollector> collector);
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

    /// Replace the filter or processor; chain.
    Monitor& Where(MonitorFilter filter) override;
    Monitor& Trigger(MonitorProcessor processor) override;
    Monitor& Trigger(EventMonitorProcessor processor);

    void Activate() override { _collector->Activate(); }
    void Deactivate() override { _collector->Deactivate(); }
    void Clear() override { _collector->ClearCollectedEntities(); }
    /// Hands the filtered collection to the processor; see the file comment. A failing filter leaves
    /// the entities already buffered retained until the next `Execute` hands them over.
    void Execute() override;

    ICollector& collector() const { return *_collector; }
    std::string ToString() const override { return "Monitor(" + _collector->ToString() + ")"; }

private:
    void ReleaseBuffer();

    std::unique_ptr<ICollector> _collector;
    std::vector<Entity*> _buffer;
    MonitorFilter _filter;
    MonitorProcessor _processor;
};

/// The monitors of one reactive system, in subscription order.
class MonitorList {
public:
    int Count() const { return static_cast<int>(_monitors.size()); }
    void Set(std::vector<MonitorPtr> monitors) { _monitors = std::move(monitors); }
    void Add(MonitorPtr monitor) { _monitors.push_back(std::move(monitor)); }
    void Clear() { _monitors.clear(); }
    const MonitorPtr& operator[](int i) const { return _monitors[static_cast<std::size_t>(i)]; }
    auto begin() const { return _monitors.begin(); }
    auto end() const { return _monitors.end(); }

private:
    std::vector<MonitorPtr> _monitors;
};

namespace CollectorContextExtension {
/// One trigger on the context's group of `matcher`.
std::unique_ptr<Collector> CreateCollector(Context& context, const Matcher& matcher,
                                           GroupEvent groupEvent = GroupEvent::Added);
/// The context's group of each trigger's matcher, with its event, in order.
std::unique_ptr<Collector> CreateCollector(Context& context, const std::vector<TriggerOnEvent>& triggers);
} // namespace CollectorContextExtension

namespace CollectorExtension {
std::shared_ptr<Monitor> CreateMonitor(std::unique_ptr<ICollector> collector);
std::shared_ptr<Monitor> Where(std::unique_ptr<ICollector> collector, MonitorFilter filter);
std::shared_ptr<Monitor> Trigger(std::unique_ptr<ICollector> collector, MonitorProcessor processor);
std::shared_ptr<Monitor> Trigger(std::unique_ptr<ICollector> collector, EventMonitorProcessor processor);
} // namespace CollectorExtension

namespace GroupExtension {
std::unique_ptr<Collector> CreateCollector(Group& group, GroupEvent groupEvent);
std::unique_ptr<Collector> OnAdded(Group& group);
std::unique_ptr<Collector> OnRemoved(Group& group);
std::unique_ptr<Collector> OnAddedOrRemoved(Group& group);
std::shared_ptr<Monitor> OnAdded(Group& group, MonitorProcessor processor);
std::shared_ptr<Monitor> OnRemoved(Group& group, MonitorProcessor processor);
std::shared_ptr<Monitor> OnAddedOrRemoved(Group& group, MonitorProcessor processor);
std::shared_ptr<Monitor> OnAdded(Group& group, EventMonitorProcessor processor);
std::shared_ptr<Monitor> OnRemoved(Group& group, EventMonitorProcessor processor);
std::shared_ptr<Monitor> OnAddedOrRemoved(Group& group, EventMonitorProcessor processor);
} // namespace GroupExtension

} // namespace ecs
