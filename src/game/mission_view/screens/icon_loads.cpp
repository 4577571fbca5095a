/*
 * Runs a sprite load as a task in the caller's scope; cancellation, failure and a null sprite all
 * end it without calling the sink.
 */
#include "game/mission_view/screens/icon_loads.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/render/sprite.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/task_scope.hpp"

namespace game {

namespace {

// Name and sink are taken by value so the coroutine owns them across the wait; `assets` is a bare
// pointer and must outlive the task.
runtime::Task<> LoadAndApply(app::IAssetProvider* assets, std::string name, SpriteSink apply) {
    std::shared_ptr<engine::Sprite> sprite;
    try {
        sprite =
            co_await assets->LoadAsync<engine::Sprite>(name, std::string(app::AssetCategory::Persistent));
    } catch (const runtime::OperationCanceledException&) {
        co_return;
    } catch (const std::exception&) {
        co_return;
    }
    if (sprite && apply)
        apply(std::move(sprite));
}

} // namespace

void LoadIconInto(runtime::TaskScope& scope, app::IAssetProvider& assets, std::string name,
                  SpriteSink apply) {
    if (name.empty())
        return;
    (void)scope.Start(&LoadAndApply, &assets, std::move(name), std::move(apply));
}

} // namespace game
