/*
 * Runs game logic in phases. Add files a system under each phase interface it implements, and the
 * phase methods walk those lists by index. Reactive systems need Activate before Execute has
 * anything to run: it fills their monitor list from Subscribe, Execute runs those monitors, and
 * Clear empties the list again.
 */
#include "ecs/systems.hpp"

#include "ecs/context.hpp"
#include "ecs/value_component.hpp"

namespace ecs {

Systems::Systems(std::string name)
    : _name(std::move(name)) {}

Systems& Systems::Add(SystemPtr system) {
    if (dynamic_cast<IInitializeSystem*>(system.get()))
        _initializeSystems.push_back(system);
    if (dynamic_cast<IExecuteSystem*>(system.get()))
        _executeSystems.push_back(system);
    if (dynamic_cast<ICleanupSystem*>(system.get()))
        _cleanupSystems.push_back(system);
    if (dynamic_cast<ITearDownSystem*>(system.get()))
        _tearDownSystems.push_back(system);
    // The move comes last because the pushes above still copy from the pointer. A null pointer
    // fails every cast and lands in this list alone.
    _allSystems.push_back(std::move(system));
    return *this;
}

void Systems::Initialize() {
    for (std::size_t i = 0; i < _initializeSystems.size(); ++i) {
        // Activation happens inside the loop, so a container with no initialize systems activates
        // nothing here.
        ActivateReactiveSystems();
        // The copied pointer keeps the system alive and reachable if the step adds systems and the
        // vector reallocates.
        auto system = _initializeSystems[i];
        dynamic_cast<IInitializeSystem&>(*system).Initialize();
    }
}

void Systems::Execute() {
    for (std::size_t i = 0; i < _executeSystems.size(); ++i) {
        auto system = _executeSystems[i];
        dynamic_cast<IExecuteSystem&>(*system).Execute();
    }
}

void Systems::Cleanup() {
    for (std::size_t i = 0; i < _cleanupSystems.size(); ++i) {
        auto system = _cleanupSystems[i];
        dynamic_cast<ICleanupSystem&>(*system).Cleanup();
    }
}

void Systems::TearDown() {
    for (std::size_t i = 0; i < _tearDownSystems.size(); ++i) {
        auto system = _tearDownSystems[i];
        dynamic_cast<ITearDownSystem&>(*system).TearDown();
    }
}

// Searching the execute list is enough, since a reactive system and a container are both execute
// systems. A nested container passes the same step down to its own list.
template <typename F>
void Systems::EachReactive(F&& step) {
    for (std::size_t i = 0; i < _executeSystems.size(); ++i) {
        auto system = _executeSystems[i];
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system.get()))
            step(*reactive);
        else if (auto* nested = dynamic_cast<Systems*>(system.get()))
            nested->EachReactive(step);
    }
}

void Systems::ActivateReactiveSystems() {
    EachReactive([](IReactiveSystem& s) { s.Activate(); });
}

void Systems::DeactivateReactiveSystems() {
    EachReactive([](IReactiveSystem& s) { s.Deactivate(); });
}

void Systems::ClearReactiveSystems() {
    EachReactive([](IReactiveSystem& s) { s.Clear(); });
}

ReactiveSystem::~ReactiveSystem() {
    // Calls the non-virtual helper, because a virtual call in a destructor no longer reaches a
    // subclass.
    DeactivateMonitors();
}

void ReactiveSystem::DeactivateMonitors() {
    for (int i = 0; i < _monitors.Count(); ++i) {
        auto monitor = _monitors[i];
        monitor->Deactivate();
    }
}

void ReactiveSystem::Activate() {
    // The old monitors are stopped before Set replaces them.
    Deactivate();
    _monitors.Set(Subscribe());
    for (int i = 0; i < _monitors.Count(); ++i) {
        auto monitor = _monitors[i];
        monitor->Activate();
    }
}

void ReactiveSystem::Deactivate() {
    DeactivateMonitors();
}

void ReactiveSystem::Clear() {
    for (int i = 0; i < _monitors.Count(); ++i) {
        auto monitor = _monitors[i];
        monitor->Clear();
    }
    _monitors.Clear();
}

void ReactiveSystem::Execute() {
    for (int i = 0; i < _monitors.Count(); ++i) {
        auto monitor = _monitors[i]; // a processor may clear or re-activate this system
        monitor->Execute();
    }
}

std::string ReactiveSystem::ToString() const {
    // The first answer is kept, even when it is "(unregistered)".
    if (!_toStringCache)
        _toStringCache = "ReactiveSystem(" + detail::ShortNameOf(typeid(*this)) + ")";
    return *_toStringCache;
}

ExecuteSystem::ExecuteSystem(Context& context, Matcher matcher)
    : _matcher(std::move(matcher))
    , _context(context) {}

void ExecuteSystem::Execute() {
    for (Entity* e : _context.GetGroup(_matcher).ToArray())
        Execute(*e);
}

} // namespace ecs
