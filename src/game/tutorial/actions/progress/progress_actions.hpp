// Actions that change the player's lasting state: leaving for another location, grants and top-ups,
// shop tags, saving on or off, the tutorial's passed flag and the tutorial's analytics steps.
//
// Grants made by a step never queue a reward popup: one raised during a step would be dropped anyway,
// and waiting for the popup queue from inside a step would wait for the step itself.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/economy/api/reward_nodes.hpp"
#include "game/tutorial/api/tutorial_graph.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {
class GameContext;
class IAnalyticsService;
class IFinanceProcessor;
class ILocationsService;
class IReward;
class TutorialAfterStepQueue;
} // namespace game

namespace game::tutorial {

/// Checks at once that the location exists and is unlocked; the switch itself happens once the step is
/// passed (at once outside a step). On the active location nothing happens.
class SwitchToLevel final : public ITutorialAction {
public:
    explicit SwitchToLevel(app::DbEntityId levelId)
        : _levelId(std::move(levelId)) {}
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    app::DbEntityId _levelId;
    ILocationsService* _locationsService = nullptr;
    TutorialAfterStepQueue* _afterStep = nullptr;
};

/// Grants each reward in order; a failed grant ends the action there.
class GiveRewards final : public ITutorialAction {
public:
    GiveRewards(bool disableNotify, std::vector<std::shared_ptr<IReward>> rewards)
        : _disableNotify(disableNotify)
        , _rewards(std::move(rewards)) {}
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    bool _disableNotify;
    std::vector<std::shared_ptr<IReward>> _rewards;
    IFinanceProcessor* _financeProcessor = nullptr;
};

/// Tops each resource up to the reward's amount (plus 0.001) when the balance is below it. A reward
/// other than a game-resource, hard or soft currency reward is an `InvalidOperationException`.
class GiveRewardsIfNeeded final : public ITutorialAction {
public:
    GiveRewardsIfNeeded(bool disableNotify, std::vector<std::shared_ptr<IReward>> rewards)
        : _disableNotify(disableNotify)
        , _rewards(std::move(rewards)) {}
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    bool _disableNotify;
    std::vector<std::shared_ptr<IReward>> _rewards;
    GameContext* _gameContext = nullptr;
    IFinanceProcessor* _financeProcessor = nullptr;
};

/// Tops soft currency up to `_required` (plus the single-precision 0.001).
class AddSoftIfNeeded final : public ITutorialAction {
public:
    explicit AddSoftIfNeeded(double required)
        : _required(required) {}
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    double _required;
    GameContext* _gameContext = nullptr;
    IFinanceProcessor* _financeProcessor = nullptr;
};

/// Adds the tag to `CDisplayTagsEnabled` once (committing on every run).
class UnlockDisplayTag final : public ITutorialAction {
public:
    explicit UnlockDisplayTag(DisplayTag tag)
        : _tag(std::move(tag)) {}
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    DisplayTag _tag;
    GameContext* _gameContext = nullptr;
};

/// Switches the periodic save on (`CEcsSerialization`) or off.
class AllowSerialization final : public ITutorialAction {
public:
    explicit AllowSerialization(bool allowGame)
        : _allowGame(allowGame) {}
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    bool _allowGame;
    GameContext* _gameContext = nullptr;
};

/// Marks the whole tutorial as passed.
class PassTutorial final : public ITutorialAction {
public:
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    GameContext* _gameContext = nullptr;
};

/// Reports the step number to analytics (extended event first).
class AnalyticsEvent final : public ITutorialAction {
public:
    explicit AnalyticsEvent(int step)
        : _step(step) {}
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    int _step;
    IAnalyticsService* _analyticsService = nullptr;
};

class SwitchToLevelNode final : public TutorialActionNode {
public:
    /// An empty `_levelId` is an `ArgumentNullException` "id".
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    std::string _levelId;
};

/// Reward wiring: a rewards action's "_rewards" to the reward nodes' "link".
inline const TutorialPortType RewardPortType = TutorialPortType::Of<RewardNodeRef>("reward");

/// Reward nodes are wired from "_rewards"; another kind of node there is an `InvalidCastException`.
class RewardsActionNode : public TutorialActionNode {
public:
    static constexpr const char* RewardsPortName = "_rewards";
    bool _disableNotify = false;

protected:
    RewardsActionNode();
    std::vector<std::shared_ptr<IReward>> CreateRewards() const;
};

class GiveRewardsNode final : public RewardsActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class GiveRewardIfNeededNode final : public RewardsActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class AddSoftIfNeededNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    double _requiredSoft = 0;
};

class UnlockBoosterNode final : public TutorialActionNode {
public:
    /// An empty `_boosterId` is an `ArgumentNullException` "id".
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    std::string _boosterId;
};

class UnlockDailyBonusNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class UnlockStarterPackNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class UnlockVideoBonusNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class AllowSerializationNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    bool _allowGame = false;
};

class PassTutorialNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class AnalyticsEventNode final : public TutorialActionNode {
public:
    std::shared_ptr<ITutorialAction> CreateAction() const override;
    std::int32_t _step = 0;
};

/// A reward node of the document: the economy's node of that kind on the graph, input "link".
template <typename TRewardNode>
class TutorialRewardNode final : public TutorialNode, public IRewardNode {
public:
    static constexpr const char* InputPortName = "link";
    TutorialRewardNode() { DeclarePort(InputPortName, TutorialPortDirection::Input, RewardPortType); }
    std::shared_ptr<IReward> CreateReward() const override { return node.CreateReward(); }
    TRewardNode node;
};

} // namespace game::tutorial
