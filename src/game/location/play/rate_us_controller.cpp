/*
 * Waits out a short delay and the active tutorial step, then requests the rating, sets the flag
 * that stops later requests and saves.
 */
#include "game/location/play/rate_us_controller.hpp"

#include "app/native/rate_us_service.hpp"
#include "app/persistence/serialization_service.hpp"
#include "engine/text/localization.hpp"
#include "game/location/api/location_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

namespace game {

runtime::Task<> RateUsController::TryShowRateUsAsync(runtime::CancellationToken ct) {
    // A missing index reads as 0, so no prompt follows; an index of 4 or 6 returns here as well.
    if (_game.Has<CRateUsShowed>() || _game.Get<CCurrentMissionIndex>(0) != PromptMissionIndex)
        co_return;
    co_await _frames.DelayRealtime(PromptDelaySec, ct);
    co_await _tutorial.WaitForActiveStepFinishedAsync(ct);
    // The last point where cancelling counts: from here the request, the flag and the save run
    // without another wait.
    ct.ThrowIfCancellationRequested();
    runtime::Log::Info("RequestRateUs");
    _rateUs.RequestRateUs(app::AndroidWindowArgs{.Title = _texts.Get(TitleTerm),
                                                 .Body = _texts.Get(BodyTerm),
                                                 .Yes = _texts.Get(YesTerm),
                                                 .No = _texts.Get(NoTerm),
                                                 .RateUrl = _config.RateUrl()});
    // Set as soon as the request is made, whatever the player answers.
    _game.SetFlag<CRateUsShowed>(true);
    _serialization.Serialize();
}

} // namespace game
