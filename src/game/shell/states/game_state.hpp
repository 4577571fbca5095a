// The game's states and the machine that runs them. A state's entry and exit are asynchronous; the
// machine (app's `BaseStateMachine`) waits a frame before each change, awaits the old state's exit and
// then the new state's entry. Changes are neither queued nor locked: each state starts the next change
// at the end of its own entry, through `Lead`, which does not wait for it.
#pragma once

#include "app/states/base_state_machine.hpp"
#include "runtime/tasks/task.hpp"

#include <functional>
#include <string>

namespace runtime::di {
class Container;
}

namespace game {

class IGameState : public app::IEnterState, public app::IExitState {};

/// A state that is told when the application pauses (true) or resumes (false).
class IPausableGameState : public IGameState {
public:
    virtual void OnApplicationPause(bool paused) = 0;
};

/// Where a change that nobody awaits reports its failure (the start-up turns it into a clear line and a
/// non-zero exit). The state's class name and the failure's message.
using StateFailureSink = std::function<void(const std::string& state, std::exception_ptr failure)>;

class IGameStateMachine {
public:
    virtual ~IGameStateMachine() = default;
    virtual app::IStateMachine<IGameState>& Machine() = 0;
};

class GameStateMachine final : public app::BaseStateMachine<IGameState>, public IGameStateMachine {
public:
    GameStateMachine(app::IStateFactory<IGameState>& factory, runtime::FrameScheduler& frames)
        : BaseStateMachine(factory, frames) {}

    app::IStateMachine<IGameState>& Machine() override { return *this; }

    /// Failures of changes started by `Lead` go here; unset, they are left to the task library's report
    /// of unobserved failures.
    void SetFailureSink(StateFailureSink sink) { _sink = std::move(sink); }

    /// Starts the change to T without waiting for it; a failure reaches the failure sink.
    /// The change runs in the application's task scope, outside the caller's: a mission that leads out
    /// of itself and then ends its own scope must not cancel the change half-way.
    template <typename T>
    void Lead() {
        runtime::detail::AmbientTokenScope unscoped(nullptr);
        (void)Watch(EnterAsync<T>(), std::string(runtime::TypeRegistry::Current().Get<T>().FullName()));
    }
    template <typename T, typename TPayload>
    void Lead(TPayload payload) {
        runtime::detail::AmbientTokenScope unscoped(nullptr);
        (void)Watch(EnterAsync<T, TPayload>(std::move(payload)),
                    std::string(runtime::TypeRegistry::Current().Get<T>().FullName()));
    }

private:
    // The name is taken by value: the coroutine outlives the caller's frame.
    runtime::Task<> Watch(runtime::Task<> change, std::string state);

    StateFailureSink _sink;
};

/// Makes the game states through the application container: each listed state class is bound as a
/// single, so one object serves every entry. The classes are listed in the catalogue's order.
class ContainerStateFactory final : public app::IStateFactory<IGameState> {
public:
    explicit ContainerStateFactory(runtime::di::Container& container)
        : _container(container) {}

    /// Lists T; `BindAll` binds it.
    template <typename T>
    void Add();

    /// Binds the factory and every listed state class (each to itself, as a single).
    void BindAll(runtime::di::Container& container);

    std::vector<const runtime::TypeInfo*> GetAllTypes() const override;
    /// The state object of that class from the container; a class not listed is a null result.
    std::shared_ptr<IGameState> Create(const runtime::TypeInfo& stateType) override;

private:
    struct Entry {
        const runtime::TypeInfo* type;
        void (*bind)(runtime::di::Container& container);
        std::shared_ptr<IGameState> (*resolve)(runtime::di::Container& container);
    };
    runtime::di::Container& _container;
    std::vector<Entry> _entries;
};

} // namespace game

#include "runtime/di/container.hpp"

namespace game {

template <typename T>
void ContainerStateFactory::Add() {
    static_assert(std::is_base_of_v<IGameState, T>);
    _entries.push_back(
        {&runtime::TypeRegistry::Current().Get<T>(),
         [](runtime::di::Container& c) { c.Bind<T>().AsSingle(); },
         [](runtime::di::Container& c) -> std::shared_ptr<IGameState> { return c.Resolve<T>(); }});
}

} // namespace game
