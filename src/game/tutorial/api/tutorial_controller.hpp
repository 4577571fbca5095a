// The tutorial gate that the rest of the game asks: whether a step runs (and waiting for it to end),
// whether the tutorial is passed, whether the input overlay blocks input, where the pointers' targets
// are, and starting the steps that may start.
#pragma once

#include "engine/scene/scene_object.hpp"
#include "game/tutorial/api/screen_locker_id.hpp"
#include "game/tutorial/api/tutorial_view.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"

#include <functional>
#include <optional>
#include <string>
#include <typeindex>

namespace game {

class TutorialStepInstance;

class ITutorialController {
public:
    using StepFilter = std::function<bool(const TutorialStepInstance&)>;

    virtual ~ITutorialController() = default;

    /// True exactly while a step holds the tutorial's action lock (also across the direct hand-over
    /// from one step to the next).
    virtual bool HasActiveStep() const = 0;
    virtual bool IsTutorialPassed() const = 0;
    /// The input-lock overlay still exists and is locked.
    virtual bool IsScreenLocked() const = 0;

    /// Raised with the step id just before a step's actions start, and right after they end.
    runtime::Event<const std::string&> OnStartStep;
    runtime::Event<const std::string&> OnCompleteStep;

    /// Completes once no step holds the action lock: in the same call when none does. Cancelling
    /// `ct` ends the wait cancelled.
    virtual runtime::Task<> WaitForActiveStepFinishedAsync(runtime::CancellationToken ct = {}) = 0;
    /// The object the tutorial should point at for that name (and id), or an empty handle.
    virtual runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialObjectAsync(TutorialViewName viewName, std::optional<app::DbEntityId> id = std::nullopt) = 0;
    /// The target as `T`: the object itself when T is `engine::SceneObject`, else its component of
    /// that class; an empty handle when either is missing. A missing component is logged as
    /// "[Tutorial] component <T> not found: <name>".
    template <typename T>
    runtime::Task<engine::Ref<T>> GetTutorialViewAsync(TutorialViewName viewName,
                                                       std::optional<app::DbEntityId> id = std::nullopt);
    /// Starts, without awaiting, every step that may start (accepted by `filter` when one is given).
    virtual void TryStartTutorial(StepFilter filter = {}) = 0;
    /// Ends the tutorial for good.
    virtual runtime::Task<> CompleteAllTutorialAsync() = 0;

    /// The locker under which the tutorial's actions lock the input overlay.
    static const ScreenLockerId& LockHandle();
    /// A filter for `TryStartTutorial` that admits only the steps marked to restart on their own.
    static StepFilter AutoRestartOnly();
    /// "MainTutorialDocument".
    static constexpr const char* TutorialConfigKey = "MainTutorialDocument";

protected:
    /// The object for `viewName` looked up on behalf of a caller that asked for the class `asked`: a
    /// provider that answers with nothing is logged with that class's name. The plain lookup by default.
    virtual runtime::Task<engine::Ref<engine::SceneObject>>
    FindTutorialObjectAsync(TutorialViewName viewName, std::optional<app::DbEntityId> id,
                            std::type_index asked) {
        (void)asked;
        return GetTutorialObjectAsync(viewName, std::move(id));
    }
    /// Logs that the target of `viewName` has no component of the class `type`, by its registered name.
    static void LogMissingComponent(std::type_index type, TutorialViewName viewName);
    /// The registered name of a class ("?" for one the registry does not know).
    static std::string RegisteredName(std::type_index type);
};

template <typename T>
runtime::Task<engine::Ref<T>> ITutorialController::GetTutorialViewAsync(TutorialViewName viewName,
                                                                        std::optional<app::DbEntityId> id) {
    engine::Ref<engine::SceneObject> object =
        co_await FindTutorialObjectAsync(viewName, std::move(id), typeid(T));
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
        co_return object;
    } else {
        if (object)
            if (T* component = object->template GetComponent<T>())
                co_return engine::Ref<T>(*component);
        LogMissingComponent(typeid(T), viewName);
        co_return engine::Ref<T>();
    }
}

} // namespace game
