/*
 * Implements the test commands as coroutines. Each `Run` first checks the class of its argument
 * record, then hands back a routine that does the lookups and the waiting. A target that is not
 * found or a time-out that runs out leaves the routine as a test-framework exception carrying the
 * command's name. `AsRoutine` bridges to the frame-stepped routines of the test tools, which is
 * how a click drives the fake cursor.
 */
#include "framework/testing/test_commands.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "framework/testing/fake_cursor.hpp"
#include "framework/testing/object_finders.hpp"
#include "framework/testing/test_case.hpp"
#include "framework/testing/test_framework_exceptions.hpp"
#include "framework/testing/test_run.hpp"
#include "runtime/tasks/step_routine.hpp"
#include "toolkit/scene/routine_extensions.hpp"

namespace framework {

namespace {

// A null `args` fails like a wrong class, since casting an empty pointer gives an empty one. The
// result shares ownership, so the record lives as long as the routine that holds it.
template <typename T>
std::shared_ptr<T> ArgsAs(const std::shared_ptr<BaseArgs>& args, const char* command) {
    auto typed = std::dynamic_pointer_cast<T>(args);
    if (!typed)
        throw runtime::InvalidCastException(std::string(command) + " needs other arguments");
    return typed;
}

enum class Awaited { Active, Inactive };

// A reference to a destroyed object is empty and counts as inactive. Waiting for such an object to
// become active therefore runs into the time-out.
bool Holds(const engine::Ref<engine::SceneObject>& object, Awaited awaited) {
    if (awaited == Awaited::Inactive)
        return !object || !object->ActiveInHierarchy();
    return object && object->ActiveInHierarchy();
}

// The parameters are taken by value so that they live in the coroutine frame; a reference could
// dangle after the first suspension.
engine::Routine WaitActivity(std::shared_ptr<WaitActiveArgs> args, Awaited awaited, std::string command) {
    engine::SceneObject* found = FindTestObjectsHelper::Find(args->Target);
    if (!found)
        throw TestFrameworkNullObjectException(command, args->Target.Id);
    // The target may be destroyed while the routine is suspended, so the raw pointer is turned
    // into a `Ref` before the first yield, and the world is remembered separately.
    const engine::Ref<engine::SceneObject> object(*found);
    engine::World* world = &found->GetWorld();
    const double start = world->GetTime().time;
    while (!Holds(object, awaited)) {
        // With a start of 10.0 and a `TimeOut` of 2, a check at 11.9 waits another frame and one
        // at 12.0 throws.
        if (world->GetTime().time - start >= args->TimeOut)
            throw TestFrameworkTimeOutException(command, args->Target.Id);
        co_yield nullptr;
    }
    // Also reached when the condition held from the start, so the command takes at least one
    // frame.
    co_yield nullptr;
}

engine::Routine WaitCreate(std::shared_ptr<WaitActiveArgs> args) {
    engine::World* world = &TestRun::World();
    const double start = world->GetTime().time;
    // A missing target is the expected state here, not a failure, so the lookup is repeated. A
    // target that already exists ends the routine without a wait.
    while (!FindTestObjectsHelper::Find(args->Target)) {
        if (world->GetTime().time - start >= args->TimeOut)
            throw TestFrameworkTimeOutException("WaitCreateObjectTestCommand", args->Target.Id);
        co_yield nullptr;
    }
}

engine::Routine Click(std::shared_ptr<ClickArgs> args) {
    engine::SceneObject* object = FindTestObjectsHelper::Find(args->Target);
    if (!object)
        throw TestFrameworkNullObjectException("ClickObjectTestCommand", args->Target.Id);
    // Stays null when no camera is named. A named camera whose object or component is missing is
    // reported with the camera's name as the object id.
    const engine::Camera* camera = nullptr;
    if (!args->Camera.empty()) {
        engine::SceneObject* holder = FindActiveObjectByName(object->GetWorld(), args->Camera);
        camera = holder ? holder->GetComponent<engine::Camera>() : nullptr;
        if (!camera)
            throw TestFrameworkNullObjectException("ClickObjectTestCommand", args->Camera);
    }
    FakeCursor* cursor = TestRun::GetFakeCursor();
    if (!cursor)
        throw TestFrameworkNullObjectException("ClickObjectTestCommand", "FakeCursor");
    co_yield AsRoutine(cursor->ClickToObject(*object, camera, 0.5f, 0));
}

// A count of 3 yields three times; zero or a negative count ends at once.
engine::Routine WaitFrames(std::int32_t frames) {
    for (std::int32_t i = 0; i < frames; ++i)
        co_yield nullptr;
}

engine::Routine WaitSeconds(float seconds) {
    co_yield engine::WaitForSeconds{seconds};
}

} // namespace

// Holding the pointer by value keeps the source routine alive between frames.
engine::Routine AsRoutine(std::shared_ptr<runtime::IStepRoutine> routine) {
    while (routine->MoveNext()) {
        const std::any& current = routine->Current();
        // The pointer form of `any_cast` gives null on another type or an empty value instead of
        // throwing, so unmatched values fall through to a one-frame wait.
        if (const auto* scaled = std::any_cast<toolkit::WaitForSeconds>(&current))
            co_yield engine::WaitForSeconds{scaled->seconds};
        else if (const auto* real = std::any_cast<toolkit::WaitForSecondsRealtime>(&current))
            co_yield engine::WaitForSecondsRealtime{real->seconds};
        else
            co_yield nullptr;
    }
}

engine::Routine ClickObjectTestCommand::Run(std::shared_ptr<BaseArgs> args) {
    return Click(ArgsAs<ClickArgs>(args, "ClickObjectTestCommand"));
}

engine::Routine WaitActiveObjectTestCommand::Run(std::shared_ptr<BaseArgs> args) {
    return WaitActivity(ArgsAs<WaitActiveArgs>(args, "WaitActiveObjectTestCommand"), Awaited::Active,
                        "WaitActiveObjectTestCommand");
}

engine::Routine WaitInActiveObjectTestCommand::Run(std::shared_ptr<BaseArgs> args) {
    return WaitActivity(ArgsAs<WaitActiveArgs>(args, "WaitInActiveObjectTestCommand"), Awaited::Inactive,
                        "WaitInActiveObjectTestCommand");
}

engine::Routine WaitCreateObjectTestCommand::Run(std::shared_ptr<BaseArgs> args) {
    return WaitCreate(ArgsAs<WaitActiveArgs>(args, "WaitCreateObjectTestCommand"));
}

engine::Routine WaitForEndOfFramesTestCommand::Run(std::shared_ptr<BaseArgs> args) {
    // The count is copied out here, so the routine does not need to hold the record.
    return WaitFrames(ArgsAs<WaitFrameArgs>(args, "WaitForEndOfFramesTestCommand")->Frames);
}

engine::Routine WaitForSecondsTestCommand::Run(std::shared_ptr<BaseArgs> args) {
    return WaitSeconds(ArgsAs<WaitTimeArgs>(args, "WaitForSecondsTestCommand")->WaitTime);
}

} // namespace framework
