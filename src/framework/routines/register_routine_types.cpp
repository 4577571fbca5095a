/*
 * Describes the routine scheduler and its task managers to the type registry, so that they can be
 * found there under text names. A single pass through one module handle declares each enum with
 * its values, each interface, and each class with the base or interfaces it builds on. Interfaces
 * and bases come ahead of the entries that refer to them, and a new entry should keep to that
 * order.
 */
#include "framework/routines/register_routine_types.hpp"

#include "framework/routines/enumerator_routine_processor.hpp"
#include "framework/routines/frame_time_provider.hpp"
#include "framework/routines/routine_manager.hpp"
#include "framework/routines/routine_waits.hpp"
#include "framework/routines/tasks/task_manager.hpp"
#include "framework/routines/wait_processors.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

void RegisterRoutineTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Framework");
    // The registered texts are separate literals, not derived from the C++ identifiers, so
    // renaming an enumerator in code leaves its registered name as it was until the string is
    // edited too.
    m.Enum<RoutineState>("Framework.Routines.RoutineState")
        .Value("NotStarted", RoutineState::NotStarted)
        .Value("InProgress", RoutineState::InProgress)
        .Value("Paused", RoutineState::Paused)
        .Value("Completed", RoutineState::Completed);
    m.Interface<ITimeProvider>("Framework.Routines.ITimeProvider");
    m.Interface<IRoutineProcessor>("Framework.Routines.IRoutineProcessor");
    // Stands between the plain processor interface and the routine processor below, which names
    // only this one and reaches `IRoutineProcessor` through it.
    m.Interface<IRoutineProcessorPausable>("Framework.Routines.IRoutineProcessorPausable")
        .Implements<IRoutineProcessor>();
    // The two waits are values that a routine yields, not processors, so their entries name no
    // processor interface.
    m.Class<RoutineWaitForSeconds>("Framework.Routines.RoutineWaitForSeconds");
    m.Class<RoutineWaitForSecondsOrUntil>("Framework.Routines.RoutineWaitForSecondsOrUntil");
    m.Class<WaitForSecondsRoutineProcessor>("Framework.Routines.WaitForSecondsRoutineProcessor")
        .Implements<IRoutineProcessor>();
    // Only the base is named here; `IRoutineProcessor` is already stated on
    // `WaitForSecondsRoutineProcessor`.
    m.Class<WaitForSecondsOrUntilRoutineProcessor>("Framework.Routines.WaitForSecondsOrUntilRoutineProcessor")
        .Base<WaitForSecondsRoutineProcessor>();
    m.Class<CustomWaitRoutineProcessor>("Framework.Routines.CustomWaitRoutineProcessor")
        .Implements<IRoutineProcessor>();
    m.Class<AsyncOperationProcessor>("Framework.Routines.AsyncOperationProcessor")
        .Implements<IRoutineProcessor>();
    m.Class<EnumeratorRoutineProcessor>("Framework.Routines.EnumeratorRoutineProcessor")
        .Implements<IRoutineProcessorPausable>();
    m.Interface<IRoutineManager>("Framework.Routines.IRoutineManager");
    // `BaseManager` and, below, `engine::Behaviour` are not declared in this function, which is
    // why their own registration has to run earlier.
    m.Class<RoutineManager>("Framework.Routines.RoutineManager")
        .Base<BaseManager>()
        .Implements<IRoutineManager>();
    m.Class<FrameTimeProvider>("Framework.Routines.FrameTimeProvider")
        .Base<engine::Behaviour>()
        .Implements<ITimeProvider>();

    // The task types share the module "Framework" with the routines; only the prefix of their
    // names differs.
    m.Interface<IProgressTracker>("Framework.Tasks.IProgressTracker");
    m.Class<BaseTask>("Framework.Tasks.BaseTask").Implements<IProgressTracker>();
    m.Interface<ITaskManager>("Framework.Tasks.ITaskManager").Implements<IProgressTracker>();
    // Carries the `ITaskManager` link for the three concrete managers after it, which state just
    // their base.
    m.Class<AbstractTaskManager>("Framework.Tasks.AbstractTaskManager").Implements<ITaskManager>();
    m.Class<SequenceTaskManager>("Framework.Tasks.SequenceTaskManager").Base<AbstractTaskManager>();
    m.Class<ParallelTaskManager>("Framework.Tasks.ParallelTaskManager").Base<AbstractTaskManager>();
    m.Class<ImmediateTaskManager>("Framework.Tasks.ImmediateTaskManager").Base<AbstractTaskManager>();
    m.Enum<TaskManagerState>("Framework.Tasks.TaskManagerState")
        .Value("NotWorking", TaskManagerState::NotWorking)
        .Value("Working", TaskManagerState::Working);
    m.Enum<TaskCompleteReason>("Framework.Tasks.TaskCompleteReason")
        .Value("Finished", TaskCompleteReason::Finished)
        .Value("Canceled", TaskCompleteReason::Canceled)
        .Value("Exception", TaskCompleteReason::Exception);
    // The type's text repeats the spelling of the C++ enum, so a lookup by name has to use exactly
    // that spelling.
    m.Enum<TaskPerfomingMode>("Framework.Tasks.TaskPerfomingMode")
        .Value("NONE", TaskPerfomingMode::NONE)
        .Value("Sequence", TaskPerfomingMode::Sequence)
        .Value("Parallel", TaskPerfomingMode::Parallel)
        .Value("Immediately", TaskPerfomingMode::Immediately);
}

} // namespace framework
