/*
 * Binds the progress action nodes and the tutorial's reward nodes to the type registry, each under
 * a dotted name with the members that can be reached by name. Action nodes expose their own
 * members directly, while reward nodes go through one template helper because their values sit one
 * level down, in a wrapped economy node. The names are plain strings, so renaming a C++ member
 * does not change the registered name.
 */
#include "game/tutorial/actions/progress/progress_actions.hpp"
#include "game/tutorial/actions/register_tutorial_actions.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

namespace {

// Registers one reward wrapper and gives it `_amount`. The value lives in the wrapped `node`, not
// in the wrapper itself, so a getter and setter pair forwards to it where the action nodes use a
// member pointer. `TRewardNode` must have an `_amount` that a double can be assigned to.
template <typename TRewardNode>
runtime::ClassBuilder<tutorial::TutorialRewardNode<TRewardNode>> DocumentRewardNode(runtime::ModuleBuilder& m,
                                                                                    std::string name) {
    using Node = tutorial::TutorialRewardNode<TRewardNode>;
    // `Class<Node>` depends on the template parameter, so `.template` is required for `Base<` to
    // parse as a template call.
    auto node = m.Class<Node>(std::move(name)).template Base<TutorialNode>();
    node.Property(
        "_amount", [](const Node& n) { return n.node._amount; },
        [](Node& n, double v) { n.node._amount = v; });
    // The builder is handed back so that a caller can chain properties that only its kind of
    // reward has.
    return node;
}

} // namespace

void RegisterProgressActionTypes(runtime::ModuleBuilder& m) {
    using namespace tutorial;
    m.Class<SwitchToLevelNode>("Game.Tutorial.Actions.SwitchToLevelNode")
        .Base<TutorialActionNode>()
        .Field("_levelId", &SwitchToLevelNode::_levelId);
    // Declares `_disableNotify` once for both rewards nodes below, which name this class as their
    // base and add no fields.
    m.Class<RewardsActionNode>("Game.Tutorial.Actions.RewardsActionNode")
        .Base<TutorialActionNode>()
        .Field("_disableNotify", &RewardsActionNode::_disableNotify);
    m.Class<GiveRewardsNode>("Game.Tutorial.Actions.GiveRewardsNode").Base<RewardsActionNode>();
    m.Class<GiveRewardIfNeededNode>("Game.Tutorial.Actions.GiveRewardIfNeededNode").Base<RewardsActionNode>();
    m.Class<AddSoftIfNeededNode>("Game.Tutorial.Actions.AddSoftIfNeededNode")
        .Base<TutorialActionNode>()
        .Field("_requiredSoft", &AddSoftIfNeededNode::_requiredSoft);
    m.Class<UnlockBoosterNode>("Game.Tutorial.Actions.UnlockBoosterNode")
        .Base<TutorialActionNode>()
        .Field("_boosterId", &UnlockBoosterNode::_boosterId);
    m.Class<UnlockDailyBonusNode>("Game.Tutorial.Actions.UnlockDailyBonusNode").Base<TutorialActionNode>();
    m.Class<UnlockStarterPackNode>("Game.Tutorial.Actions.UnlockStarterPackNode").Base<TutorialActionNode>();
    m.Class<UnlockVideoBonusNode>("Game.Tutorial.Actions.UnlockVideoBonusNode").Base<TutorialActionNode>();
    m.Class<AllowSerializationNode>("Game.Tutorial.Actions.AllowSerializationNode")
        .Base<TutorialActionNode>()
        .Field("_allowGame", &AllowSerializationNode::_allowGame);
    m.Class<PassTutorialNode>("Game.Tutorial.Actions.PassTutorialNode").Base<TutorialActionNode>();
    m.Class<AnalyticsEventNode>("Game.Tutorial.Actions.AnalyticsEventNode")
        .Base<TutorialActionNode>()
        .Field("_step", &AnalyticsEventNode::_step);

    DocumentRewardNode<SoftCurrencyRewardNode>(m, "Game.Tutorial.Rewards.SoftCurrencyRewardNode");
    DocumentRewardNode<HardCurrencyRewardNode>(m, "Game.Tutorial.Rewards.HardCurrencyRewardNode");
    DocumentRewardNode<LivesRewardNode>(m, "Game.Tutorial.Rewards.LivesRewardNode");
    using ResourceNode = TutorialRewardNode<GameResourceRewardNode>;
    // The one reward here with a second value: besides the amount it names which resource is
    // granted.
    DocumentRewardNode<GameResourceRewardNode>(m, "Game.Tutorial.Rewards.GameResourceRewardNode")
        .Property(
            "_resourceId", [](const ResourceNode& n) { return n.node._resourceId; },
            [](ResourceNode& n, app::DbEntityId v) { n.node._resourceId = std::move(v); });
}

} // namespace game
