#include "game/location/api/stand_in_location.hpp"

#include "app/persistence/serialization_service.hpp"

namespace game {

runtime::Task<> StandInPlayLocationController::OnEnterLocationAsync() {
    ++_entries;
    _serialization.EnableTag(app::SerializationTag::DisableByGameLoading(), app::Operation::Write, true);
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> StandInPlayLocationController::OnExitLocationAsync() {
    return runtime::Task<>::CompletedTask();
}

void StandInPlayLocationController::Dispose() {
    if (_holder.Get() == this)
        _holder.Clear();
}

void StandInLocationModuleInstaller::Bind(runtime::di::Container& container) {
    container.Bind<StandInPlayLocationController, IPlayLocationController>().AsSingle();
    auto controller = container.Resolve<StandInPlayLocationController>();
    container.Resolve<runtime::di::WeakRef<IPlayLocationController>>()->Set(controller);
}

} // namespace game
