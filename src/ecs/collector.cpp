/*
 * Gathers the entities that group events report until a consumer takes them. A Collector
 * subscribes one delegate to the chosen events of its groups and holds each reported entity once,
 * retained while it is in the set. A Monitor owns a collector and drains it in Execute: entities
 * that pass the filter go into its own buffer, the collector is cleared, and the processor runs on
 * the buffer. The free functions only build and wire these two, so processing waits until someone
 * calls Execute.
 */
#include "ecs/collector.hpp"

#include "ecs/context.hpp"
#include "ecs/errors.hpp"

namespace ecs {

namespace TriggerOnEventMatcherExtension {
TriggerOnEvent Added(const Matcher& matcher) {
    return {matcher, GroupEvent::Added};
}
TriggerOnEvent Removed(const Matcher& matcher) {
    return {matcher, GroupEvent::Removed};
}
TriggerOnEvent AddedOrRemoved(const Matcher& matcher) {
    return {matcher, GroupEvent::AddedOrRemoved};
}
} // namespace TriggerOnEventMatcherExtension

Collector::Collector(Group& group, GroupEvent groupEvent)
    : Collector(std::vector<Group*>{&group}, std::vector<GroupEvent>{groupEvent}) {}

// The delegate is bound once and reused for subscribing and unsubscribing, so Remove can match
// what Add put in.
Collector::Collector(std::vector<Group*> groups, std::vector<GroupEvent> groupEvents)
    : _groups(std::move(groups))
    , _groupEvents(std::move(groupEvents))
    , _addEntityCache(GroupChanged::Bind<&Collector::AddEntity>(this)) {
    // Groups and events are paired by index; with fewer events than groups, Activate would read
    // past the end.
    if (_groups.size() != _groupEvents.size())
        throw CollectorException("Unbalanced count with groups (" + std::to_string(_groups.size()) +
                                     ") and group events (" + std::to_string(_groupEvents.size()) + ").",
                                 "Group and group events count must be equal.");
    Activate();
}

Collector::~Collector() {
    // Unsubscribing comes first, so that a release below can't feed new entities into a collector
    // being destroyed.
    for (Group* g : _groups)
        Unsubscribe(*g);
    _collectedEntities.ForEach([this](Entity& e) { e.Release(this); });
}

// Remove before Add makes repeated calls harmless: after two calls the delegate is still
// subscribed once. Only later events are collected; entities already in a group are not looked at.
void Collector::Activate() {
    for (std::size_t i = 0; i < _groups.size(); ++i) {
        Group& g = *_groups[i];
        switch (_groupEvents[i]) {
        case GroupEvent::Added:
            g.OnEntityAdded.Remove(_addEntityCache);
            g.OnEntityAdded.Add(_addEntityCache);
            break;
        case GroupEvent::Removed:
            g.OnEntityRemoved.Remove(_addEntityCache);
            g.OnEntityRemoved.Add(_addEntityCache);
            break;
        case GroupEvent::AddedOrRemoved:
            g.OnEntityAdded.Remove(_addEntityCache);
            g.OnEntityAdded.Add(_addEntityCache);
            g.OnEntityRemoved.Remove(_addEntityCache);
            g.OnEntityRemoved.Add(_addEntityCache);
            break;
        }
    }
}

// Removes from both events whichever was chosen, relying, as Activate does on its first run, on
// Remove accepting a delegate that isn't there.
void Collector::Unsubscribe(Group& group) {
    group.OnEntityAdded.Remove(_addEntityCache);
    group.OnEntityRemoved.Remove(_addEntityCache);
}

// Also drops what was collected so far. The groups and events stay stored, so Activate can resume
// collecting.
void Collector::Deactivate() {
    for (Group* g : _groups)
        Unsubscribe(*g);
    ClearCollectedEntities();
}

// Example: with A and B collected, a handler that collects C while A is released puts C into the
// fresh set, where AddEntity retains it. The result is a set of C alone with one retain, which is
// why the last loop adds without retaining.
void Collector::ClearCollectedEntities() {
    if (_collectedEntities.empty())
        return;
    // Release from a set already taken out: a release handler may reuse an entity and collect it anew.
    EntitySet held;
    std::swap(held, _collectedEntities);
    held.ForEach([this](Entity& e) { e.Release(this); });
    held.Clear();
    std::swap(held, _collectedEntities); // keep the grown storage; `held` has what came in meanwhile
    held.ForEach([this](Entity& e) { _collectedEntities.Add(e); }); // already retained once
}

void Collector::AddEntity(Group&, Entity& entity, int, const ComponentPtr&) {
    // Retains only when the entity is new to the set. An entity reported three times before a
    // clear is held once, matching the single Release it gets later.
    if (_collectedEntities.Add(entity))
        entity.Retain(this);
}

std::string Collector::ToString() const {
    if (!_toStringCache) {
        std::string s = "Collector(";
        for (std::size_t i = 0; i < _groups.size(); ++i) {
            if (i > 0)
                s += ", ";
            s += _groups[i]->ToString();
        }
        _toStringCache = s + ")";
    }
    return *_toStringCache;
}

Monitor::Monitor(std::unique_ptr<ICollector> collector)
    : _collector(std::move(collector)) {}

// Replaces the filter rather than adding to it: after two calls only the second applies. With no
// filter, all collected entities pass.
Monitor& Monitor::Where(MonitorFilter filter) {
    _filter = std::move(filter);
    return *this;
}

Monitor& Monitor::Trigger(MonitorProcessor processor) {
    _processor = std::move(processor);
    return *this;
}

Monitor& Monitor::Trigger(EventMonitorProcessor processor) {
    // Wrapping an empty handler would produce a non-empty processor that gets past the check in
    // Execute.
    if (!processor) {
        _processor = nullptr;
        return *this;
    }
    // The handler runs once per Execute, not once per entity.
    _processor = [p = std::move(processor)](const std::vector<Entity*>&) { p(); };
    return *this;
}

void Monitor::ReleaseBuffer() {
    for (Entity* e : _buffer)
        e->Release(this);
    _buffer.clear();
}

void Monitor::Execute() {
    if (_collector->count() == 0)
        return;
    _collector->collectedEntities().ForEach([this](Entity& e) {
        if (!_filter || _filter(e)) {
            // The monitor takes its own retain before the collector gives up its one, so the
            // entity stays held until the processor is done.
            e.Retain(this);
            _buffer.push_back(&e);
        }
    });
    // Cleared before processing, so changes the processor causes are collected for the next
    // Execute. Rejected entities go too: of five collected with three passing, three are processed
    // and none remain for later.
    _collector->ClearCollectedEntities();
    if (_buffer.empty())
        return;
    // Releasing in a destructor empties the buffer even when the processor throws; otherwise those
    // entities would stay retained and be handed over again next time.
    struct Release {
        Monitor* monitor;
        ~Release() { monitor->ReleaseBuffer(); }
    } release{this};
    if (_processor) {
        auto processor = _processor; // the processor may replace itself
        processor(_buffer);
    }
}

namespace CollectorContextExtension {
std::unique_ptr<Collector> CreateCollector(Context& context, const Matcher& matcher, GroupEvent groupEvent) {
    return CreateCollector(context, std::vector<TriggerOnEvent>{{matcher, groupEvent}});
}

std::unique_ptr<Collector> CreateCollector(Context& context, const std::vector<TriggerOnEvent>& triggers) {
    std::vector<Group*> groups;
    std::vector<GroupEvent> events;
    for (const auto& t : triggers) {
        // The collector keeps this address and uses it again in its destructor, so the group must
        // outlive the collector.
        groups.push_back(&context.GetGroup(t.matcher));
        events.push_back(t.groupEvent);
    }
    return std::make_unique<Collector>(std::move(groups), std::move(events));
}
} // namespace CollectorContextExtension

namespace CollectorExtension {
// The monitor takes over the collector, so the caller has only the monitor to keep alive.
std::shared_ptr<Monitor> CreateMonitor(std::unique_ptr<ICollector> collector) {
    return std::make_shared<Monitor>(std::move(collector));
}
std::shared_ptr<Monitor> Where(std::unique_ptr<ICollector> collector, MonitorFilter filter) {
    auto m = CreateMonitor(std::move(collector));
    m->Where(std::move(filter));
    return m;
}
std::shared_ptr<Monitor> Trigger(std::unique_ptr<ICollector> collector, MonitorProcessor processor) {
    auto m = CreateMonitor(std::move(collector));
    m->Trigger(std::move(processor));
    return m;
}
std::shared_ptr<Monitor> Trigger(std::unique_ptr<ICollector> collector, EventMonitorProcessor processor) {
    auto m = CreateMonitor(std::move(collector));
    m->Trigger(std::move(processor));
    return m;
}
} // namespace CollectorExtension

namespace GroupExtension {
std::unique_ptr<Collector> CreateCollector(Group& group, GroupEvent groupEvent) {
    return std::make_unique<Collector>(group, groupEvent);
}
std::unique_ptr<Collector> OnAdded(Group& group) {
    return CreateCollector(group, GroupEvent::Added);
}
std::unique_ptr<Collector> OnRemoved(Group& group) {
    return CreateCollector(group, GroupEvent::Removed);
}
std::unique_ptr<Collector> OnAddedOrRemoved(Group& group) {
    return CreateCollector(group, GroupEvent::AddedOrRemoved);
}
// The processor isn't called when the event fires: the entity waits in the new collector until the
// caller runs Execute on the returned monitor.
std::shared_ptr<Monitor> OnAdded(Group& group, MonitorProcessor processor) {
    return CollectorExtension::Trigger(OnAdded(group), std::move(processor));
}
std::shared_ptr<Monitor> OnRemoved(Group& group, MonitorProcessor processor) {
    return CollectorExtension::Trigger(OnRemoved(group), std::move(processor));
}
std::shared_ptr<Monitor> OnAddedOrRemoved(Group& group, MonitorProcessor processor) {
    return CollectorExtension::Trigger(OnAddedOrRemoved(group), std::move(processor));
}
std::shared_ptr<Monitor> OnAdded(Group& group, EventMonitorProcessor processor) {
    return CollectorExtension::Trigger(OnAdded(group), std::move(processor));
}
std::shared_ptr<Monitor> OnRemoved(Group& group, EventMonitorProcessor processor) {
    return CollectorExtension::Trigger(OnRemoved(group), std::move(processor));
}
// An entity that leaves the group and returns between two Execute calls still counts as one entry,
// and the handler isn't told which event occurred.
std::shared_ptr<Monitor> OnAddedOrRemoved(Group& group, EventMonitorProcessor processor) {
    return CollectorExtension::Trigger(OnAddedOrRemoved(group), std::move(processor));
}
} // namespace GroupExtension

} // namespace ecs
