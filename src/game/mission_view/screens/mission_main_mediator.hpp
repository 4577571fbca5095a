// The heads-up display's booster panel and pause button while a mission runs.
//
// Show takes the in-mission boosters (table order) onto the widgets of the panel the screen's shape
// asks for (top when tall, right when wide), shows each one's stock (capped at 99) and look, and
// follows the stock, the running boosters (their timer every frame) and the visibility flags of the
// panel and the pause button. A tap uses a booster, opens its purchase window, or explains why it is
// locked. The pause button opens the pause window, but not once the mission has finished. Hide drops
// every subscription and whatever the showing still had under way (icon loads, a purchase's wait).
// Main thread only.
#pragma once

#include "ecs/component.hpp"
#include "engine/scene/object.hpp"
#include "game/tutorial/api/tutorial_view.hpp"
#include "runtime/event.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {
class IAssetProvider;
}
namespace ecs {
class Entity;
}
namespace engine {
class Localization;
}
namespace runtime {
class TaskScope;
}
namespace ui {
class IScreenManager;
}

namespace game {

class GameContext;
class IEcsContexts;
class IGameData;
class IMissionBoosterController;
class LayoutModeDetector;
class MissionBoosterWidget;
class MissionContext;
class MissionMainView;
class ViewFilterCtx;
struct BoosterModel;

class MissionMainMediator final : public ITutorialView {
public:
    static constexpr std::string_view BoosterHintTerm = "Window/BriefingBeforeMission/Boosters/Hint";

    MissionMainMediator(MissionMainView& view, ui::IScreenManager& screens, IGameData& gameData,
                        IEcsContexts& contexts, app::IAssetProvider& assets,
                        IMissionBoosterController& boosters, std::shared_ptr<const LayoutModeDetector> layout,
                        const engine::Localization& texts);
    ~MissionMainMediator() override;
    MissionMainMediator(const MissionMainMediator&) = delete;
    MissionMainMediator& operator=(const MissionMainMediator&) = delete;

    runtime::Task<> ShowAsync();
    runtime::Task<> HideAsync();

    void EnableMissionCompletionVfx();
    void DisableMissionCompletionVfx();
    /// Stops every use effect of the widgets in use.
    void StopBoosterVfx();

    bool HasTutorialView(TutorialViewName viewName) const override;
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialViewAsync(TutorialViewName viewName, std::optional<app::DbEntityId> id) override;

    /// The widget showing `booster` in this showing; null when none.
    MissionBoosterWidget* WidgetOf(const BoosterModel& booster) const;
    bool BoostersOnTop() const { return _boostersOnTop; }

private:
    void SetUpWidget(const BoosterModel& booster, MissionBoosterWidget& widget);
    void UpdateBoosterView(const BoosterModel& booster, MissionBoosterWidget& widget);
    int OwnedAmount(const BoosterModel& booster) const;
    void UseBooster(const BoosterModel& booster, MissionBoosterWidget& widget);
    void BuyBooster(const BoosterModel& booster, MissionBoosterWidget& widget);
    void OnCurrencyChanged();
    void OnActiveBoosterChanged(ecs::Entity& entity);
    void OnBoosterEnded(ecs::Entity& entity, const ecs::ComponentPtr& component);
    void UpdateVisibility();
    void OpenPause();
    engine::SceneObject* PanelInUse() const;
    const std::vector<engine::Ref<MissionBoosterWidget>>& WidgetsInUse() const;

    engine::Ref<MissionMainView> _view;
    ui::IScreenManager& _screens;
    IGameData& _gameData;
    IEcsContexts& _contexts;
    app::IAssetProvider& _assets;
    IMissionBoosterController& _boosterController;
    std::shared_ptr<const LayoutModeDetector> _layout;
    const engine::Localization& _texts;
    std::unique_ptr<ViewFilterCtx> _filterCtx;

    std::vector<const BoosterModel*> _boosters;
    bool _boostersOnTop = false;
    std::vector<std::pair<const BoosterModel*, engine::Ref<MissionBoosterWidget>>> _viewsByBoosters;
    runtime::ConnectionSet _subscriptions;
    /// One per showing; declared last so that it ends before the rest.
    std::unique_ptr<runtime::TaskScope> _showing;
};

} // namespace game
