// The typed processors of lives: paying lives, granting lives and granting unlimited lives. They live
// for the whole run and reach the lives through the game context; every instant comes from the trusted
// clock. All payments and grants complete inside the call. The maximum comes from the `PlayerModel`
// row, read at each payment and grant (a missing row fails there).
#pragma once

#include "game/economy/api/price_processor.hpp"
#include "game/shell/api/lives_models.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"

#include <memory>

namespace engine {
class ITrustedClock;
class Localization;
} // namespace engine

namespace game {

class IEcsContexts;
class IGameData;

/// Pays lives. `Initialize` watches the resource table: every commit of it re-evaluates the watched
/// lives prices. The end of unlimited lives alone tells no listener; the next resource change does.
class PlayerLivesPriceProcessor final : public PriceProcessor<PlayerLivesPrice> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&, IGameData&, engine::ITrustedClock&>;
    PlayerLivesPriceProcessor(IEcsContexts& contexts, IGameData& data, engine::ITrustedClock& clock);
    ~PlayerLivesPriceProcessor() override;

    void Initialize() override;
    void Shutdown() override;

protected:
    /// True while unlimited lives run, else when the lives (unrounded) reach the amount.
    bool DoIsEnough(const PlayerLivesPrice& price) override;
    /// Nothing while unlimited lives run. Otherwise takes the amount (held within 0 and the maximum) and,
    /// when the count changed and no restore instant is stored, stores now.
    runtime::Task<> DoProcessAsync(std::shared_ptr<PlayerLivesPrice> price) override;
    /// The amount in plain digits.
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<PlayerLivesPrice> price,
                                               LabelOptions options) override;

private:
    void Pay(const PlayerLivesPrice& price);

    IEcsContexts& _contexts;
    IGameData& _data;
    engine::ITrustedClock& _clock;
    runtime::Connection _resourcesChanged;
};

/// Grants lives up to the maximum; a grant that fills them removes the restore instant.
class PlayerLivesRewardProcessor final : public RewardProcessor<PlayerLivesReward> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&, IGameData&>;
    PlayerLivesRewardProcessor(IEcsContexts& contexts, IGameData& data);

protected:
    runtime::Task<> DoProcessAsync(std::shared_ptr<PlayerLivesReward> reward) override;
    /// The amount in plain digits.
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<PlayerLivesReward> reward,
                                               LabelOptions options) override;

private:
    void Grant(const PlayerLivesReward& reward);

    IEcsContexts& _contexts;
    IGameData& _data;
};

/// Grants unlimited lives: fills the lives, removes the restore instant and moves the end by the
/// reward's seconds, counted from the later of now and a stored end.
class PlayerInfinityLivesRewardProcessor final : public RewardProcessor<PlayerInfinityLivesReward> {
public:
    /// `texts` gives the duration units of the label.
    PlayerInfinityLivesRewardProcessor(IEcsContexts& contexts, IGameData& data, engine::ITrustedClock& clock,
                                       std::shared_ptr<const engine::Localization> texts);

protected:
    runtime::Task<> DoProcessAsync(std::shared_ptr<PlayerInfinityLivesReward> reward) override;
    /// The duration as a short two-unit text ("1h", "1d 2h").
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<PlayerInfinityLivesReward> reward,
                                               LabelOptions options) override;

private:
    void Grant(const PlayerInfinityLivesReward& reward);

    IEcsContexts& _contexts;
    IGameData& _data;
    engine::ITrustedClock& _clock;
    std::shared_ptr<const engine::Localization> _texts;
};

} // namespace game
