/*
 * Reads and writes the life count and the two stored instants on the game context. Both instants
 * pass through one template helper, so what counts as absent is decided in a single place, and the
 * test for unlimited lives builds on it.
 */
#include "game/shell/lives/lives_state.hpp"

#include "foundation/math/math_ex.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/lives_components.hpp"

namespace game::LivesState {

namespace {
template <typename T>
std::optional<runtime::DateTime> Stored(GameContext& game) {
    // The presence test comes first, so the value is read only from a component that exists.
    if (!game.Has<T>())
        return std::nullopt;
    const runtime::DateTime value = game.GetDateTime<T>();
    if (value <= runtime::DateTime::MinValue())
        return std::nullopt;
    return value;
}
} // namespace

int Count(GameContext& game) {
    return foundation::MathEx::SaturatingCast<int>(
        CGameResourcesExtensions::Get(game, GameResourceId::Lives));
}

void SetCount(GameContext& game, std::int64_t lives) {
    CGameResourcesExtensions::Set(game, GameResourceId::Lives, static_cast<double>(lives));
}

std::optional<runtime::DateTime> LastSpent(GameContext& game) {
    return Stored<CLastSpentLivesTime>(game);
}

std::optional<runtime::DateTime> InfinityEnd(GameContext& game) {
    return Stored<CInfinityLivesBooster>(game);
}

bool IsInfinite(GameContext& game, runtime::DateTime now) {
    const auto end = InfinityEnd(game);
    // The end itself is excluded: at `now == *end` unlimited lives are over.
    return end && now < *end;
}

} // namespace game::LivesState
