/*
 * Finds or creates the frame clock component and passes its updates on as an event. `Instance` and
 * `ResetInstance` share one static handle to it, and a search of the world is made only when that
 * handle is empty. Frame lengths are read from the world at each call and not stored.
 */
#include "framework/routines/frame_time_provider.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "runtime/log.hpp"

namespace framework {

namespace {
// The application's one clock, remembered by handle so that a destroyed one is found again.
engine::Ref<FrameTimeProvider>& Remembered() {
    // A static inside a function is built at its first use, so it does not depend on the
    // initialisation order of other static objects.
    static engine::Ref<FrameTimeProvider> instance;
    return instance;
}
} // namespace

FrameTimeProvider& FrameTimeProvider::Instance(engine::World& world) {
    auto& remembered = Remembered();
    // A live remembered instance is returned whatever `world` is passed; the argument matters only
    // for the search and the creation below.
    if (remembered)
        return *remembered;
    auto existing = world.FindObjectsOfType<FrameTimeProvider>();
    if (!existing.empty()) {
        remembered = engine::Ref<FrameTimeProvider>(existing.front());
        return *remembered;
    }
    auto& object = world.CreateObject(Name);
    world.DontDestroyOnLoad(object);
    remembered = engine::Ref<FrameTimeProvider>(object.AddComponent<FrameTimeProvider>());
    return *remembered;
}

void FrameTimeProvider::ResetInstance() {
    Remembered().Reset();
}

float FrameTimeProvider::deltaTime() const {
    return GetWorld().GetTime().deltaTime;
}

float FrameTimeProvider::unscaledDeltaTime() const {
    return GetWorld().GetTime().unscaledDeltaTime;
}

void FrameTimeProvider::Update() {
    if (_onUpdate.Empty())
        return;
    try {
        _onUpdate.Raise();
    } catch (...) {
        auto error = std::current_exception();
        if (!OnError.Empty())
            OnError.Raise(*this, error);
        else
            runtime::Log::Error("[FrameTimeProvider] " + runtime::MessageOf(error));
    }
}

} // namespace framework
