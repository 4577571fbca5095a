// The window that explains every booster: those picked before a mission in the first group, those used
// during a mission in the second, each in table order with its picture and description.
#pragma once

#include "game/location/windows/registered_popup_screen.hpp"
#include "runtime/di/inject.hpp"
#include "ui/screens/ui_screen.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <vector>

namespace app {
class IAssetProvider;
}

namespace game {

class BoostersInfoItemWidget;
class IGameData;
struct BoosterModel;

class BoostersInfoView final : public ui::UIPopupView {
public:
    std::vector<engine::Ref<BoostersInfoItemWidget>> _levelUsedBoosters;
    std::vector<engine::Ref<BoostersInfoItemWidget>> _oneTimeBoosters;
};

class BoostersInfoMediator final : public ui::IUPopupMediator {
public:
    using Inject = runtime::di::Inject<BoostersInfoView&, IGameData&, app::IAssetProvider&>;
    BoostersInfoMediator(BoostersInfoView& view, IGameData& data, app::IAssetProvider& assets);

    /// Fails when a group has more boosters than the window has rows.
    runtime::Task<> ShowAsync(std::function<void()> onClose) override;
    runtime::Task<> HideAsync() override;

    const std::vector<const BoosterModel*>& LevelBoosters() const { return _levelBoosters; }
    const std::vector<const BoosterModel*>& OneTimeBoosters() const { return _oneTimeBoosters; }

private:
    void Fill(const std::vector<const BoosterModel*>& boosters,
              const std::vector<engine::Ref<BoostersInfoItemWidget>>& items);

    BoostersInfoView& _view;
    IGameData& _data;
    app::IAssetProvider& _assets;
    std::vector<const BoosterModel*> _levelBoosters;
    std::vector<const BoosterModel*> _oneTimeBoosters;
};

class BoostersInfoScreen final : public RegisteredPopupScreen<BoostersInfoMediator> {
public:
    using RegisteredPopupScreen::RegisteredPopupScreen;
};

} // namespace game
