// Shows and hides the item info popup. The icon loads without being awaited; one that arrives after
// the popup was hidden or shown again for another reward is dropped.
#pragma once

#include "runtime/di/inject.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace app {
class IAssetProvider;
}

namespace game {

class ItemInfoView;

class ItemInfoMediator final : public std::enable_shared_from_this<ItemInfoMediator> {
public:
    using Inject = runtime::di::Inject<ItemInfoView&, app::IAssetProvider&>;
    ItemInfoMediator(ItemInfoView& view, app::IAssetProvider& assets);

    runtime::Task<> ShowAsync(std::string iconName, std::string titleText, std::string descText,
                              std::function<void()> onClose);
    runtime::Task<> HideAsync();

private:
    static runtime::Task<> LoadIconAsync(std::weak_ptr<ItemInfoMediator> self, std::string iconName,
                                         std::uint64_t generation);

    ItemInfoView& _view;
    app::IAssetProvider& _assets;
    std::uint64_t _generation = 0;
    runtime::TaskScope _tasks; ///< last: an icon still loading ends with the mediator
};

} // namespace game
