/*
 * Answers the tutorial gate without running a step. The constructor and Dispose set and clear the
 * back-key rule, the queries read the progress and the overlay as they are at the call, and the
 * waits return finished tasks. Only TryStartTutorial writes to the game context.
 */
#include "game/tutorial/engine/stand_in_tutorial_controller.hpp"

#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/api/tutorial_progress.hpp"
#include "ui/screens/screen_manager.hpp"

namespace game {

StandInTutorialController::StandInTutorialController(ITutorialProgressController& progress, GameContext& game,
                                                     ui::IScreenManager& screens, LockScreenView& lockScreen)
    : _progress(progress)
    , _game(game)
    , _screens(screens)
    , _lockScreen(lockScreen) {
    // The rule captures the context and not this object, so the context has to stay alive until
    // Dispose removes the rule.
    GameContext* context = &_game;
    _screens.SetCanGoBack([context] { return !context->Has<CTutorialActive>(); });
}

bool StandInTutorialController::IsTutorialPassed() const {
    return _progress.IsTutorialPassed();
}

bool StandInTutorialController::IsScreenLocked() const {
    // An empty overlay reference counts as unlocked.
    auto* view = _lockScreen.Get();
    return view && view->IsLocked();
}

runtime::Task<> StandInTutorialController::WaitForActiveStepFinishedAsync(runtime::CancellationToken) {
    return runtime::Task<>::CompletedTask();
}

runtime::Task<engine::Ref<engine::SceneObject>>
StandInTutorialController::GetTutorialObjectAsync(TutorialViewName, std::optional<app::DbEntityId>) {
    // The empty handle means "not found"; callers have to test it before use.
    co_return engine::Ref<engine::SceneObject>();
}

void StandInTutorialController::TryStartTutorial(StepFilter) {
    // No document means no step that an early save could spoil: saving is on from the first entry.
    if (!_game.Has<CEcsSerialization>())
        _game.SetFlag<CEcsSerialization>(true);
    // Nor any step that would reveal the interface piece by piece: all of it shows from the start.
    constexpr auto everything = TutorialViewType::Settings | TutorialViewType::MoneyPanel |
                                TutorialViewType::GiftPanel | TutorialViewType::UpgradeShop |
                                TutorialViewType::ChangeLocation | TutorialViewType::PlayMissionButton |
                                TutorialViewType::Offers | TutorialViewType::MissionBriefingWindow |
                                TutorialViewType::MissionBoosters | TutorialViewType::MissionPause;
    // With nothing set, the default None differs from the ten combined flags, so the first call
    // writes them. A later call finds them equal and writes nothing, which spares a needless
    // change on the context.
    if (_game.Get<CAvailableShowViews>(TutorialViewType::None) != everything)
        _game.Set<CAvailableShowViews>(everything);
}

runtime::Task<> StandInTutorialController::CompleteAllTutorialAsync() {
    return runtime::Task<>::CompletedTask();
}

void StandInTutorialController::Dispose() {
    _screens.SetCanGoBack({});
}

} // namespace game
