#include "game/shell/startup/game_data_module.hpp"

#include "app/assets/asset_provider.hpp"
#include "app/configdb/context_builder.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/game_data.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/startup/table_checks.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

#include <algorithm>

namespace game {

void GameDataInstaller::Bind(runtime::di::Container& container) {
    container.Bind<GameData, IGameData>().AsSingle();
    container.Bind<LogicConfig>()
        .FromMethod([](runtime::di::Container& c) {
            auto data = c.Resolve<GameData>();
            const LogicConfig& row = data->Unique<LogicConfig>();
            // Shares ownership of the database the row lives in; nothing writes through it.
            return std::shared_ptr<LogicConfig>(data->Context, const_cast<LogicConfig*>(&row));
        })
        .AsSingle();
    container.Bind<app::JsonCtxBuilder, app::IContextBuilder>()
        .FromMethod([](runtime::di::Container& c) {
            return std::make_shared<app::JsonCtxBuilder>(*c.Resolve<app::IAssetProvider>());
        })
        .AsSingle();
}

runtime::Task<> GameDataInitializer::InitializeAsync() {
    auto built = co_await _builder.BuildAsync(this);
    TableChecks::Check(*built);
    _data.Context = std::move(built);
}

runtime::Task<> GameDataInitializer::ShutdownAsync() {
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> GameDataInitializer::ReportAsync(float value, runtime::CancellationToken cancellation) {
    const float t = std::clamp(value, 0.0f, 1.0f);
    _loader.SetProgressValue(ProgressFrom + (ProgressTo - ProgressFrom) * t);
    co_await _frames.DelayRealtime(_loader.AnimationDuration(), std::move(cancellation));
}

} // namespace game
