/*
 * Carries out three operations on the player's lives: paying with them, adding some, and granting
 * a stretch of unlimited ones. The processors share their state through the game context: the
 * count, the instant in `CLastSpentLivesTime` and the end time in `CInfinityLivesBooster`. While
 * lives are unlimited, a price counts as affordable and paying takes nothing. Checking a price and
 * paying it are separate calls that each read the state anew, so paying limits the result itself.
 */
#include "game/shell/lives/lives_processors.hpp"

#include "engine/device/trusted_clock.hpp"
#include "engine/text/localization.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "game/shell/lives/lives_state.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

namespace game {

namespace {
std::int64_t Clamp(std::int64_t value, int max) {
    // `std::clamp` needs a lower bound no greater than the upper one, so a negative maximum counts
    // as 0. With a maximum of 5, -2 becomes 0 and 7 becomes 5.
    return std::clamp<std::int64_t>(value, 0, std::max(max, 0));
}
} // namespace

PlayerLivesPriceProcessor::PlayerLivesPriceProcessor(IEcsContexts& contexts, IGameData& data,
                                                     engine::ITrustedClock& clock)
    : _contexts(contexts)
    , _data(data)
    , _clock(clock) {}

PlayerLivesPriceProcessor::~PlayerLivesPriceProcessor() = default;

void PlayerLivesPriceProcessor::Initialize() {
    // An update of the game resources triggers this whichever resource changed. The callback holds
    // `this`, so the processor must not go away before `Shutdown` has cut the link.
    _resourcesChanged = _contexts.Game().AllOf<CGameResources>().OnEntityUpdated.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
            SourceChanged();
        });
    PriceProcessor::Initialize();
}

void PlayerLivesPriceProcessor::Shutdown() {
    // Cut before the base shuts down, so that no resource change reaches a processor that is
    // already half closed.
    _resourcesChanged.Disconnect();
    PriceProcessor::Shutdown();
}

bool PlayerLivesPriceProcessor::DoIsEnough(const PlayerLivesPrice& price) {
    GameContext& game = _contexts.Game();
    if (LivesState::IsInfinite(game, _clock.UtcNow()))
        return true;
    return CGameResourcesExtensions::Get(game, GameResourceId::Lives) >= price.Amount();
}

runtime::Task<> PlayerLivesPriceProcessor::DoProcessAsync(std::shared_ptr<PlayerLivesPrice> price) {
    // The payment is done in one go with no wait inside, so the count and the instant change
    // together.
    Pay(*price);
    co_return;
}

void PlayerLivesPriceProcessor::Pay(const PlayerLivesPrice& price) {
    GameContext& game = _contexts.Game();
    const runtime::DateTime now = _clock.UtcNow();
    if (LivesState::IsInfinite(game, now))
        return;
    const int lives = LivesState::Count(game);
    // Calculated in 64 bits so that a large amount cannot overflow before the clamp: 3 lives less
    // a price of 5 give -2, which becomes 0.
    const std::int64_t next =
        Clamp(std::int64_t{lives} - price.Amount(), _data.Unique<PlayerModel>().LivesMax);
    // With a price of 0 or no lives left nothing is spent, so no countdown may begin either.
    if (next == lives)
        return;
    LivesState::SetCount(game, next);
    // Only the first lost life sets the instant. If one life goes at 12:00 and another at 12:10,
    // 12:00 stays; overwriting it would push the restoring back with each loss.
    if (!LivesState::LastSpent(game))
        game.Set<CLastSpentLivesTime>(now);
}

runtime::Task<std::string> PlayerLivesPriceProcessor::DoGetLabelAsync(std::shared_ptr<PlayerLivesPrice> price,
                                                                      LabelOptions) {
    return runtime::Task<std::string>::FromResult(std::to_string(price->Amount()));
}

PlayerLivesRewardProcessor::PlayerLivesRewardProcessor(IEcsContexts& contexts, IGameData& data)
    : _contexts(contexts)
    , _data(data) {}

runtime::Task<> PlayerLivesRewardProcessor::DoProcessAsync(std::shared_ptr<PlayerLivesReward> reward) {
    Grant(*reward);
    co_return;
}

void PlayerLivesRewardProcessor::Grant(const PlayerLivesReward& reward) {
    GameContext& game = _contexts.Game();
    const int max = _data.Unique<PlayerModel>().LivesMax;
    const int lives = LivesState::Count(game);
    // Lives beyond the maximum are lost: 4 and 3 more with a maximum of 5 give 5.
    const std::int64_t next = Clamp(std::int64_t{lives} + reward.Amount(), max);
    if (next != lives)
        LivesState::SetCount(game, next);
    // Full lives restore nothing: a kept instant would show a countdown and give the next lost life
    // back at once.
    if (next >= max)
        game.Remove<CLastSpentLivesTime>();
}

runtime::Task<std::string>
PlayerLivesRewardProcessor::DoGetLabelAsync(std::shared_ptr<PlayerLivesReward> reward, LabelOptions) {
    return runtime::Task<std::string>::FromResult(std::to_string(reward->Amount()));
}

PlayerInfinityLivesRewardProcessor::PlayerInfinityLivesRewardProcessor(
    IEcsContexts& contexts, IGameData& data, engine::ITrustedClock& clock,
    std::shared_ptr<const engine::Localization> texts)
    : _contexts(contexts)
    , _data(data)
    , _clock(clock)
    , _texts(std::move(texts)) {}

runtime::Task<>
PlayerInfinityLivesRewardProcessor::DoProcessAsync(std::shared_ptr<PlayerInfinityLivesReward> reward) {
    Grant(*reward);
    co_return;
}

void PlayerInfinityLivesRewardProcessor::Grant(const PlayerInfinityLivesReward& reward) {
    GameContext& game = _contexts.Game();
    const int max = _data.Unique<PlayerModel>().LivesMax;
    const runtime::DateTime now = _clock.UtcNow();
    game.Remove<CLastSpentLivesTime>();
    // The count is set to the maximum and not added to, so 2 lives of 5 become 5. With full lives
    // there is nothing to restore, hence the instant removed above.
    LivesState::SetCount(game, max);
    // An end already passed (the timeout system does not run during a mission) must not eat bought
    // time: count from now then.
    const auto end = LivesState::InfinityEnd(game);
    // Time still running is extended: at 12:00, an end at 12:30 and a reward of 1800 seconds give
    // 13:00. With an end at 11:50 the same reward gives 12:30.
    const runtime::DateTime base = end && *end > now ? *end : now;
    game.Set<CInfinityLivesBooster>(base.AddSeconds(reward.TimeoutSec()));
}

runtime::Task<std::string>
PlayerInfinityLivesRewardProcessor::DoGetLabelAsync(std::shared_ptr<PlayerInfinityLivesReward> reward,
                                                    LabelOptions) {
    // The short form is allowed, so a reward of 3600 seconds reads as one hour without the 0
    // minutes.
    return runtime::Task<std::string>::FromResult(
        TimeExtensions::SecondsToTime(*_texts, reward->TimeoutSec(), true));
}

} // namespace game
