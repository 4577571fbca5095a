/*
 * Keeps one routine host in a process-wide slot and replaces it on demand. Callers go through
 * `Instance`, which reuses or makes the host, and then start their routines on the runner of the
 * host's own object.
 */
#include "framework/debug/debug_routine_processor.hpp"

#include "engine/scene/world.hpp"

namespace framework {

namespace {
engine::Ref<DebugRoutineProcessor>& InstanceSlot() {
    static engine::Ref<DebugRoutineProcessor> instance;
    return instance;
}
} // namespace

DebugRoutineProcessor& DebugRoutineProcessor::Instance(engine::World& world) {
    auto& slot = InstanceSlot();
    // A host of another world, or one already marked for destruction, is not reused: routines
    // started on it would not run on in this world.
    if (auto* alive = slot.Get(); alive && &alive->GetWorld() == &world && !alive->IsDestroyRequested())
        return *alive;
    auto& object = world.CreateObject(ObjectName);
    world.DontDestroyOnLoad(object);
    auto& processor = object.AddComponent<DebugRoutineProcessor>();
    engine::RoutineHost::Of(object);
    slot = engine::Ref<DebugRoutineProcessor>(processor);
    return processor;
}

DebugRoutineProcessor* DebugRoutineProcessor::Current() {
    return InstanceSlot().Get();
}

void DebugRoutineProcessor::Reset() {
    InstanceSlot().Reset();
}

engine::RoutineHost& DebugRoutineProcessor::Host() {
    return engine::RoutineHost::Of(Owner());
}

engine::RoutineHandle DebugRoutineProcessor::StartRoutine(engine::Routine routine) {
    return Host().StartRoutine(std::move(routine));
}

} // namespace framework
