// The frame clock of the routine manager in a running application: a component that raises
// `OnUpdate` in every frame's update and reports the world's scaled and unscaled frame lengths.
// A failure that escapes `OnUpdate` goes to `OnError` when it has listeners, else to the log at error
// level; the frame goes on either way.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "framework/routines/routine_processor.hpp"

#include <exception>

namespace engine {
class World;
}

namespace framework {

class FrameTimeProvider final : public engine::Behaviour, public ITimeProvider {
public:
    /// The name of the object that `Instance` creates.
    static constexpr const char* Name = "-FrameTimeProvider";

    /// The remembered live instance; else the first active one in the world's scenes; else a new one
    /// on a new object named `Name` that survives scene loads.
    static FrameTimeProvider& Instance(engine::World& world);
    /// Forgets the remembered instance (between tests).
    static void ResetInstance();

    float deltaTime() const override;
    float unscaledDeltaTime() const override;
    runtime::Event<>& OnUpdate() override { return _onUpdate; }
    runtime::Event<FrameTimeProvider&, std::exception_ptr> OnError;

protected:
    void Update() override;

private:
    runtime::Event<> _onUpdate;
};

} // namespace framework
