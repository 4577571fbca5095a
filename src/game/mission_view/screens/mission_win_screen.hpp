// The win window of a won mission: the mission's number, the soft currency earned, the goals reached,
// a special look for difficult missions, and a button that doubles the earnings after a rewarded
// video (once per showing; from a configured mission on in the first location, always elsewhere).
// Showing it ends the mission's replay count and arranges that the upgrade shop opens once the
// location is back. The back key closes it like the continue button. A video watched to the end
// always pays, even when the window was closed meanwhile. Given the named effects, each showing opens
// with the fanfare.
#pragma once

#include "engine/scene/object.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/location/api/location_components.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"
#include "ui/screens/ui_screen.hpp"
#include "ui/views/ui_popup_view.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {
class IAssetProvider;
}
namespace engine {
class Button;
class Label;
class Localization;
class ParticleSystem;
struct Sprite;
class UiImage;
} // namespace engine
namespace runtime {
class TaskScope;
}

namespace game {

class GameContext;
class IGameData;
class ILocationsService;
class IMissionData;
class IPurchaseTracker;
class ISoundEffects;
class RewardedVideoPrice;

class GoalWinWidget final : public engine::Behaviour {
public:
    void EnableCounter(bool enabled);
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite);
    void SetAmount(const std::string& text);
    const std::string& Amount() const;

    engine::Ref<engine::SceneObject> _withCounter;
    engine::Ref<engine::SceneObject> _onlyIcon;
    engine::Ref<engine::UiImage> _imgGoal;
    engine::Ref<engine::UiImage> _imgGoalBig;
    engine::Ref<engine::Label> _txtGoalAmount;
};

class MissionWinView final : public ui::UIPopupView {
public:
    /// Header sprite names (of the "Persistent" assets), normal and difficult.
    std::string _headerNormal;
    std::string _headerHard;
    engine::Ref<engine::UiImage> _imgHeader;
    engine::Ref<engine::SceneObject> _gradientNormal;
    engine::Ref<engine::SceneObject> _gradientHard;
    float _normalMainGoalScale = 1;
    float _bigMainGoalScale = 1.3f;
    engine::Ref<engine::Transform> _mainGoalContent;
    engine::Ref<engine::Label> _txtMainGoalAmount;
    engine::Ref<engine::Button> _btContinue;
    engine::Ref<engine::Button> _btAds;
    std::vector<engine::Ref<GoalWinWidget>> _goalWins;
    engine::Ref<engine::SceneObject> _goalsContent;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Ref<engine::ParticleSystem> _particleSystemHard;

    std::function<void()> ContinueClick;
    std::function<void()> AdsButtonClick;

protected:
    void Awake() override;

private:
    runtime::ConnectionSet _clicks;
};

class MissionWinScreenArgs final : public ui::IScreenArgs {
public:
    MissionWinScreenArgs() = default;
    explicit MissionWinScreenArgs(EndMissionInfo info)
        : Info(std::move(info)) {}
    /// Required to show.
    std::optional<EndMissionInfo> Info;
};

class MissionWinMediator final {
public:
    static constexpr std::string_view WinTitleTerm = "Window/WinMission/Title";
    static constexpr std::string_view LocationIndex = "Location01";

    MissionWinMediator(MissionWinView& view, IMissionData& missionData, GameContext& game,
                       app::IAssetProvider& assets, ILocationsService& locations, IFinanceProcessor& finance,
                       IPurchaseTracker& purchases, IGameData& gameData, const engine::Localization& texts,
                       ISoundEffects* sounds = nullptr);
    ~MissionWinMediator();
    MissionWinMediator(const MissionWinMediator&) = delete;
    MissionWinMediator& operator=(const MissionWinMediator&) = delete;

    runtime::Task<> ShowAsync(EndMissionInfo info, std::function<void()> goBack);
    runtime::Task<> HideAsync();

    const std::shared_ptr<RewardedVideoPrice>& DoubleRewardVideoPrice() const {
        return _doubleRewardVideoPrice;
    }

private:
    static runtime::Task<> DoubleRewardAsync(MissionWinMediator* self, double earned, std::uint64_t showing);
    void StartDoubleReward();
    void Unsubscribe();

    engine::Ref<MissionWinView> _view;
    IMissionData& _missionData;
    GameContext& _game;
    app::IAssetProvider& _assets;
    ILocationsService& _locations;
    IFinanceProcessor& _finance;
    IPurchaseTracker& _purchases;
    IGameData& _gameData;
    const engine::Localization& _texts;
    ISoundEffects* _sounds; // the fanfare as the window opens; none: silent
    std::shared_ptr<RewardedVideoPrice> _doubleRewardVideoPrice;
    EnoughSubscription _enough;
    bool _subscribed = false;
    double _earned = 0;
    std::uint64_t _showingId = 0;
    bool _doubling = false;
    std::unique_ptr<runtime::TaskScope> _icons;
    /// Outlives the showings: a watched video still pays after the window closed.
    std::unique_ptr<runtime::TaskScope> _rewards;
};

class MissionWinScreen final : public ui::UIScreen<MissionWinScreenArgs> {
public:
    using Args = MissionWinScreenArgs;
    using Inject = runtime::di::Inject<std::shared_ptr<MissionWinMediator>>;
    explicit MissionWinScreen(std::shared_ptr<MissionWinMediator> mediator);
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::Default; }

protected:
    runtime::Task<> ShowAsync(std::shared_ptr<Args> args) override;
    runtime::Task<> HideAsync() override;

private:
    std::shared_ptr<MissionWinMediator> _mediator;
};

} // namespace game
