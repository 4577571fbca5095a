// The lose window of a failed mission: the mission's goals with their targets, and two ways back to
// the location: retry (the briefing of the same mission opens again) or the upgrade shop. Closing it
// any other way (close button, back key) also leads to the upgrade shop, unless every upgrade is at
// its top level. The choice is left in the game context for the location to act on once it is
// entered again; each showing counts one more replay of the mission and, given the named effects,
// sounds the lose phrase.
#pragma once

#include "engine/scene/object.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"
#include "ui/screens/ui_screen.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace app {
class IAssetProvider;
}
namespace engine {
class Button;
class ParticleSystem;
} // namespace engine
namespace runtime {
class TaskScope;
}

namespace game {

class GameContext;
class IMissionData;
class ISoundEffects;
class MissionGoalWidget;

class MissionLoseView final : public ui::UIPopupView {
public:
    engine::Ref<engine::Button> _btImprovements;
    engine::Ref<engine::Button> _btRetry;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::vector<engine::Ref<MissionGoalWidget>> _missionGoals;

    std::function<void()> UpgradeShopClick;
    std::function<void()> RetryLevelClick;

protected:
    void Awake() override;

private:
    runtime::ConnectionSet _clicks;
};

class MissionLoseMediator final : public ui::IUPopupMediator {
public:
    MissionLoseMediator(MissionLoseView& view, IMissionData& missionData, app::IAssetProvider& assets,
                        GameContext& game, ISoundEffects* sounds = nullptr);
    ~MissionLoseMediator() override;

    runtime::Task<> ShowAsync(std::function<void()> goBack) override;
    runtime::Task<> HideAsync() override;

private:
    engine::Ref<MissionLoseView> _view;
    IMissionData& _missionData;
    app::IAssetProvider& _assets;
    GameContext& _game;
    ISoundEffects* _sounds; // a soft fall as the window opens; none: silent
    std::unique_ptr<runtime::TaskScope> _showing;
};

class MissionLoseScreen final : public ui::UIPopupScreen<MissionLoseMediator> {
public:
    using Inject = runtime::di::Inject<std::shared_ptr<MissionLoseMediator>>;
    using UIPopupScreen::UIPopupScreen;
};

} // namespace game
