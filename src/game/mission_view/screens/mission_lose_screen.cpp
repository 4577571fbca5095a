/*
 * Opens the lose window and records in the game context what the location should do next. A show
 * raises the replay count, stores a default choice and gives the view two click actions that
 * replace this choice before going back. The view connects its buttons to those action fields in
 * Awake, and HideAsync empties the fields again. Icon loads belong to the current show and are
 * cancelled by the next show, the hide or the destructor.
 */
#include "game/mission_view/screens/mission_lose_screen.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "game/location/api/location_components.hpp"
#include "game/mission/api/quest_view_type_extensions.hpp"
#include "game/mission_view/screens/click_action.hpp"
#include "game/mission_view/screens/goal_lists.hpp"
#include "game/mission_view/screens/icon_loads.hpp"
#include "game/mission_view/screens/mission_goal_widget.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/sound_effects.hpp"
#include "runtime/tasks/task_scope.hpp"

namespace game {

void MissionLoseView::Awake() {
    UIPopupView::Awake();
    _clicks.Add(BindClick(_btImprovements.Get(), UpgradeShopClick));
    _clicks.Add(BindClick(_btRetry.Get(), RetryLevelClick));
}

MissionLoseMediator::MissionLoseMediator(MissionLoseView& view, IMissionData& missionData,
                                         app::IAssetProvider& assets, GameContext& game,
                                         ISoundEffects* sounds)
    : _view(view)
    , _missionData(missionData)
    , _assets(assets)
    , _game(game)
    , _sounds(sounds) {}

MissionLoseMediator::~MissionLoseMediator() {
    if (_showing)
        _showing->Cancel();
}

runtime::Task<> MissionLoseMediator::ShowAsync(std::function<void()> goBack) {
    if (_showing)
        _showing->Cancel();
    _showing = std::make_unique<runtime::TaskScope>();
    MissionLoseView& view = *_view;
    if (_sounds)
        _sounds->Play(SoundFx::Lose);
    // A missing count reads as 0, so the first loss stores 1 and the second 2.
    _game.Set<CReplayCount>(_game.Get<CReplayCount>(0) + 1);
    view.RetryLevelClick = [this, goBack] {
        _game.Set<CEnterLocationAction>(AutoAction::AutostartMission);
        // Going back can lead to HideAsync, which clears RetryLevelClick and with it this lambda
        // and its captures. The local copy keeps the action alive until it returns.
        if (auto back = goBack)
            back();
    };
    view.UpgradeShopClick = [this, goBack] {
        _game.Set<CEnterLocationAction>(AutoAction::OpenUpgrades);
        if (auto back = goBack)
            back();
    };
    // The default for closing without a choice. A press on retry replaces it with
    // AutostartMission.
    _game.Set<CEnterLocationAction>(AutoAction::ForceOpenUpgrades);
    view.SetCloseClick(goBack);

    // Rows are switched off first, so those beyond the goal count show nothing from an earlier
    // use.
    for (const auto& row : view._missionGoals)
        if (auto* r = row.Get())
            r->Owner().SetActive(false);
    const std::vector<IQuest*> goals = ListedGoals(_missionData);
    for (std::size_t i = 0; i < goals.size() && i < view._missionGoals.size(); ++i) {
        MissionGoalWidget* row = view._missionGoals[i].Get();
        if (!row)
            continue;
        row->Owner().SetActive(true);
        engine::Ref<MissionGoalWidget> handle(row);
        if (auto icon = QuestViewTypeExtensions::ToIconName(goals[i]->QuestView()))
            LoadIconInto(*_showing, _assets, *icon, [handle](std::shared_ptr<engine::Sprite> sprite) {
                if (auto* alive = handle.Get())
                    alive->SetIcon(std::move(sprite));
            });
        // A goal with a single item shows just its icon; the amount label is hidden and its text
        // left alone.
        const bool oneItem = goals[i]->IsOneItemTarget();
        row->EnableText(!oneItem);
        if (!oneItem)
            row->SetText(goals[i]->GetTargetValue());
    }
    if (auto* particles = view._particleSystem.Get())
        particles->Play(true);
    // This is a plain function, not a coroutine: the steps above have run by the time the caller
    // receives the task.
    return view.ShowAsync(ui::UIShowFlags::BringToFront);
}

runtime::Task<> MissionLoseMediator::HideAsync() {
    if (_showing)
        _showing->Cancel();
    MissionLoseView& view = *_view;
    // Drops the lambdas together with their pointer to this mediator.
    view.RetryLevelClick = nullptr;
    view.UpgradeShopClick = nullptr;
    view.SetCloseClick({});
    return view.HideAsync(ui::UIHideFlags::None);
}

} // namespace game
