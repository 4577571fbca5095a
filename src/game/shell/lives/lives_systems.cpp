/*
 * Two systems work by the trusted clock: one turns elapsed time into lives, the other drops an
 * unlimited-lives instant that has passed. The regeneration keeps no running timer; its progress
 * is the stored instant, so one step can make up for a long pause. `Initialize` has to come before
 * `Execute`, because with the maximum still 0 a count of 0 would pass for full.
 */
#include "game/shell/lives/lives_systems.hpp"

#include "engine/device/trusted_clock.hpp"
#include "foundation/math/math_ex.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/lives/lives_state.hpp"
#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"

#include <cmath>
#include <cstdint>

namespace game {

GameLivesRestoreSystem::GameLivesRestoreSystem(GameContext& game, std::shared_ptr<IGameData> data,
                                               std::shared_ptr<engine::ITrustedClock> clock)
    : _game(game)
    , _data(std::move(data))
    , _clock(std::move(clock)) {}

void GameLivesRestoreSystem::Initialize() {
    const auto& player = _data->Unique<PlayerModel>();
    if (!(player.LivesRestoreTimeSec > 0))
        throw runtime::InvalidOperationException(runtime::Format(
            "PlayerModel.LivesRestoreTimeSec must be positive, but is {0}", player.LivesRestoreTimeSec));
    _maxLives = player.LivesMax;
    _restoreTimeSec = player.LivesRestoreTimeSec;
    _maxRestoreTimeSec = player.LivesMaxRestoreTimeSec;
    // Only a missing entry is filled. A stored 0 stays 0 and regenerates.
    if (!CGameResourcesExtensions::Has(_game, GameResourceId::Lives))
        LivesState::SetCount(_game, _maxLives);
    Execute();
}

void GameLivesRestoreSystem::Execute() {
    const int lives = LivesState::Count(_game);
    if (lives >= _maxLives) {
        _game.Remove<CLastSpentLivesTime>();
        return;
    }
    const runtime::DateTime now = _clock->UtcNow();
    const auto last = LivesState::LastSpent(_game);
    if (!last) {
        _game.Set<CLastSpentLivesTime>(now);
        return;
    }
    const double elapsed = (now - *last).TotalSeconds();
    // The new instant still lies ahead of the clock, so `elapsed` stays negative for this step and
    // the next test ends it without a gain.
    if (elapsed < 0 && -elapsed > _maxRestoreTimeSec)
        _game.Set<CLastSpentLivesTime>(now.AddSeconds(_maxRestoreTimeSec));
    if (elapsed < _restoreTimeSec)
        return;

    // A tiny period can make the count of periods exceed any integer: saturate, then cap.
    const auto gained = foundation::MathEx::SaturatingCast<std::int64_t>(elapsed / _restoreTimeSec);
    // The unfinished part of a period is carried over. With a period of 1800, 4000 seconds elapsed
    // and 2 of 5 lives, `gained` is 2 and `rest` is 400: the count becomes 4 and the instant moves
    // to 400 seconds before now.
    const double rest = std::fmod(elapsed, _restoreTimeSec);
    const std::int64_t missing = std::int64_t{_maxLives} - lives;
    // Comparing with `missing` first keeps a saturated `gained` out of the addition, which could
    // overflow.
    const std::int64_t next = gained >= missing ? _maxLives : lives + gained;
    LivesState::SetCount(_game, next);
    if (next == _maxLives)
        _game.Remove<CLastSpentLivesTime>();
    else
        _game.Set<CLastSpentLivesTime>(now.AddSeconds(-rest));
}

InfinityLivesBoosterTimeoutSystem::InfinityLivesBoosterTimeoutSystem(
    GameContext& game, std::shared_ptr<engine::ITrustedClock> clock)
    : _game(game)
    , _clock(std::move(clock)) {}

void InfinityLivesBoosterTimeoutSystem::Execute() {
    if (_game.Has<CInfinityLivesBooster>() && _game.GetDateTime<CInfinityLivesBooster>() <= _clock->UtcNow())
        _game.Remove<CInfinityLivesBooster>();
}

} // namespace game
