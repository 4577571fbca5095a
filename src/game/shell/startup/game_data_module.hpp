// The configuration database's static module. The installer binds `IGameData` (empty until built), the
// single `LogicConfig` row (made on first request, which must come after the build) and the table
// builder over the asset provider. The initializer builds the database from every table labelled
// "DbConfigs" and moves the loader's bar from 0 to 0.3 while it does; each step then waits the bar's
// animation period in real time. A broken table ends the initialization with the builder's failure,
// which names the table, and so does a value the game cannot play with (`TableChecks`); the database
// then stays unbuilt.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "foundation/async/progress_async.hpp"
#include "runtime/di/inject.hpp"

namespace app {
class IContextBuilder;
}
namespace runtime {
class FrameScheduler;
}

namespace game {

class GameData;
class LoaderController;

class GameDataInstaller final : public app::IModuleInstaller {
public:
    /// Needs an `app::IAssetProvider` bound in the container.
    void Bind(runtime::di::Container& container) override;
};

class GameDataInitializer final : public app::IModuleInitializer, public foundation::IProgressAsync<float> {
public:
    static constexpr float ProgressFrom = 0.0f;
    static constexpr float ProgressTo = 0.3f;

    using Inject =
        runtime::di::Inject<GameData&, app::IContextBuilder&, LoaderController&, runtime::FrameScheduler&>;
    GameDataInitializer(GameData& data, app::IContextBuilder& builder, LoaderController& loader,
                        runtime::FrameScheduler& frames)
        : _data(data)
        , _builder(builder)
        , _loader(loader)
        , _frames(frames) {}

    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;
    /// Shows 0.3 × `value` clamped to 0..1, then waits the bar's animation period.
    runtime::Task<> ReportAsync(float value, runtime::CancellationToken cancellation = {}) override;

private:
    GameData& _data;
    app::IContextBuilder& _builder;
    LoaderController& _loader;
    runtime::FrameScheduler& _frames;
};

} // namespace game
