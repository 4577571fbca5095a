// The configuration database's static module. The installer binds `IGameData` (empty until built), the
// single `LogicConfig` row (made on first request, which must come after the build) and the table
// builder over the asset provider. The initializer builds the database from every table labelled
// "DbConfigs" and moves the loader's bar from 0 to 0.3 while it does; each step then waits the bar's
// animation period in real time. Before that the tables' documents are checked under the table rules
// the game was built with, the same rules the content build ran (app/configdb/table_rules.hpp): the
// first fault ends the initialization in one line naming the file, the row and the field, before any
// location is entered and so before the profile is written again, and a broken table ends it with
// the builder's failure, which names the table; the database then stays unbuilt.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "foundation/async/progress_async.hpp"
#include "runtime/di/inject.hpp"

namespace app {
class IAssetProvider;
class IContextBuilder;
} // namespace app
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

    using Inject = runtime::di::Inject<GameData&, app::IContextBuilder&, app::IAssetProvider&,
                                       LoaderController&, runtime::FrameScheduler&>;
    GameDataInitializer(GameData& data, app::IContextBuilder& builder, app::IAssetProvider& assets,
                        LoaderController& loader, runtime::FrameScheduler& frames)
        : _data(data)
        , _builder(builder)
        , _assets(assets)
        , _loader(loader)
        , _frames(frames) {}

    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;
    /// Shows 0.3 × `value` clamped to 0..1, then waits the bar's animation period.
    runtime::Task<> ReportAsync(float value, runtime::CancellationToken cancellation = {}) override;

private:
    /// Throws `app::DbValidationException` naming the first fault of the tables under the rules.
    runtime::Task<> CheckRulesAsync();

    GameData& _data;
    app::IContextBuilder& _builder;
    app::IAssetProvider& _assets;
    LoaderController& _loader;
    runtime::FrameScheduler& _frames;
};

} // namespace game
