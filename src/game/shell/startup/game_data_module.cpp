/*
 * Binds the configuration database and fills it at start-up. Initialization reads the table
 * documents once to check them against the built-in rules, and only then lets the builder produce
 * the context that `GameData` publishes. The initializer passes itself to the builder as the
 * progress receiver, so build progress moves the loader's bar.
 */
#include "game/shell/startup/game_data_module.hpp"

#include "app/assets/asset_provider.hpp"
#include "app/configdb/context_builder.hpp"
#include "app/configdb/db_errors.hpp"
#include "app/configdb/table_rules.hpp"
#include "engine/assets/asset_system.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/game_data.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "runtime/di/container.hpp"
#include "runtime/json/text.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

#include <algorithm>

namespace game {

namespace {

/// The file a table was built from: the content build ships "tables/missions" as missions.json.
std::string FileOf(const std::string& address) {
    // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole address is used.
    return address.substr(address.rfind('/') + 1) + ".json";
}

} // namespace

void GameDataInstaller::Bind(runtime::di::Container& container) {
    container.Bind<GameData, IGameData>().AsSingle();
    container.Bind<LogicConfig>()
        .FromMethod([](runtime::di::Container& c) {
            // Runs when the row is first requested and reads `Context` at that moment. The
            // returned pointer aims at the row but counts as an owner of the whole database, so
            // the row can't outlive its storage.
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
    // A rule fault throws here, which leaves `Context` unassigned and the builder uncalled.
    co_await CheckRulesAsync();
    _data.Context = co_await _builder.BuildAsync(this);
}

runtime::Task<> GameDataInitializer::CheckRulesAsync() {
    const auto documents =
        co_await _assets.LoadByLabelAsync<engine::TextAsset>(app::DbStorageConfig::GroupLabel);
    std::vector<app::TableRules::Table> tables;
    tables.reserve(documents.size());
    for (const auto& document : documents) {
        runtime::json::Value parsed;
        try {
            parsed = runtime::json::Parse(document->text);
        } catch (const std::exception&) {
            // The unreadable table is left out of the rule check only; the build that follows
            // still meets it.
            continue; // the database's reader names what it cannot read
        }
        tables.push_back({FileOf(document->address), std::move(parsed)});
    }
    const auto faults =
        app::TableRules::Check(app::TableRules::BuiltInRules(), tables, {.everyTableNamed = false});
    // The faults after the first are logged, so that one start shows them all; the first ends it.
    for (std::size_t i = 1; i < faults.size(); ++i)
        runtime::Log::Error("[Data] " + faults[i]);
    // Three faults give the first one's text followed by " (and 2 more)"; a single fault stands
    // without a suffix.
    if (!faults.empty())
        throw app::DbValidationException(
            faults.front() +
            (faults.size() > 1 ? " (and " + std::to_string(faults.size() - 1) + " more)" : std::string()));
}

runtime::Task<> GameDataInitializer::ShutdownAsync() {
    return runtime::Task<>::CompletedTask();
}

runtime::Task<> GameDataInitializer::ReportAsync(float value, runtime::CancellationToken cancellation) {
    // The clamp keeps the bar inside this module's share: 0.5 shows 0.15, and 1.7 counts as 1 and
    // shows 0.3.
    const float t = std::clamp(value, 0.0f, 1.0f);
    _loader.SetProgressValue(ProgressFrom + (ProgressTo - ProgressFrom) * t);
    // Whoever awaits the report is held for the animation period, so the bar can reach each value
    // before the next one is set.
    co_await _frames.DelayRealtime(_loader.AnimationDuration(), std::move(cancellation));
}

} // namespace game
