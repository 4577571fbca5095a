/*
 * Builds and runs the tutorial actions that change progress: switching location, granting rewards,
 * unlocking display tags, setting save and tutorial flags and sending analytics. A node's
 * CreateAction copies its settings into an action, Inject then looks up the services, and
 * ExecuteAsync does the work. Inject accepts a missing service, and Require turns it into an
 * exception once the action runs. The actions keep plain pointers and own none of the services, so
 * these must outlive them. Rewards come from the nodes connected to a reward port and are granted
 * through the finance processor.
 */
#include "game/tutorial/actions/progress/progress_actions.hpp"

#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/monetization/api/analytics_service.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/engine/tutorial_after_step.hpp"
#include "runtime/di/container.hpp"
#include "runtime/di/type_name.hpp"
#include "runtime/errors.hpp"

#include <algorithm>
#include <typeindex>

namespace game::tutorial {

namespace {

// Turns a pointer left null by Inject into an exception that names the action, so a missing
// service shows up at execution and not as a null dereference.
template <typename T>
T& Require(T* service, const char* action) {
    if (!service)
        throw runtime::InvalidOperationException(std::string("[Tutorial] ") + action +
                                                 " without its services");
    return *service;
}

// See the file comment: a step's own grants never wait for the popup queue.
RewardViewData StepGrant() {
    return RewardViewData(RewardViewOptions::DisableNotify);
}

} // namespace

void SwitchToLevel::Inject(runtime::di::Container& container) {
    _locationsService = container.TryResolve<ILocationsService>().get();
    _afterStep = container.TryResolve<TutorialAfterStepQueue>().get();
}

// Not a coroutine, so both exceptions leave the call itself and not an awaited task. The lock is
// tested here, before queuing, and is not tested again when the queued switch runs.
runtime::Task<> SwitchToLevel::ExecuteAsync() {
    ILocationsService& locations = Require(_locationsService, "SwitchToLevel");
    // Being there already counts as success and is tested before the lock, so the current location
    // never raises the locked error.
    if (locations.LocationId() == _levelId.ToString())
        return runtime::Task<>::CompletedTask();
    if (!locations.IsUnlocked(_levelId))
        throw runtime::InvalidOperationException("Location #" + _levelId.ToString() + " is locked!");
    // The lambda captures copies of the pointer and the id instead of this, so the queued switch
    // does not depend on the action still existing.
    ILocationsService* service = _locationsService;
    std::string id = _levelId.ToString();
    // The queue is optional: without it the switch happens at once, inside the step.
    if (_afterStep)
        _afterStep->Add([service, id] { service->SwitchToLocation(id); });
    else
        service->SwitchToLocation(id);
    return runtime::Task<>::CompletedTask();
}

void GiveRewards::Inject(runtime::di::Container& container) {
    _financeProcessor = container.TryResolve<IFinanceProcessor>().get();
}

runtime::Task<> GiveRewards::ExecuteAsync() {
    IFinanceProcessor& finance = Require(_financeProcessor, "GiveRewards");
    // The copy lives in the coroutine frame, so the loop no longer reads the action's members
    // after a suspension.
    const auto rewards = _rewards;
    // Rewards are granted strictly one after another; if one throws, the later ones are skipped
    // and the earlier ones stay granted.
    for (const auto& reward : rewards)
        co_await finance.ProcessAsync(reward, StepGrant());
}

void GiveRewardsIfNeeded::Inject(runtime::di::Container& container) {
    _gameContext = container.TryResolve<GameContext>().get();
    _financeProcessor = container.TryResolve<IFinanceProcessor>().get();
}

runtime::Task<> GiveRewardsIfNeeded::ExecuteAsync() {
    IFinanceProcessor& finance = Require(_financeProcessor, "GiveRewardsIfNeeded");
    GameContext& game = Require(_gameContext, "GiveRewardsIfNeeded");
    const auto rewards = _rewards;
    for (const auto& reward : rewards) {
        GameResourceId id;
        double amount = 0;
        if (auto* resource = dynamic_cast<const GameResourceReward*>(reward.get())) {
            id = resource->Id;
            amount = resource->Amount;
        } else if (auto* hard = dynamic_cast<const HardCurrencyReward*>(reward.get())) {
            id = GameResourceId::HardCurrency;
            amount = hard->Amount;
        } else if (auto* soft = dynamic_cast<const SoftCurrencyReward*>(reward.get())) {
            id = GameResourceId::SoftCurrency;
            amount = soft->Amount;
        } else {
            // A null reward fails all three casts and ends up here too, so it is reported as
            // "null" and typeid is applied only to a real object. Entries before the bad one have
            // already been processed.
            std::string name = "null";
            if (const IReward* bad = reward.get())
                name = runtime::di::detail::TypeName(std::type_index(typeid(*bad)));
            throw runtime::InvalidOperationException(
                name + " must be of types: GameResourceReward/HardCurrencyReward/"
                       "SoftCurrencyReward!");
        }
        const double missing = amount - CGameResourcesExtensions::Get(game, id);
        // A balance equal to or above the amount grants nothing. The extra 0.001 leaves the
        // balance slightly over the target, so rounding in the subtraction cannot leave it just
        // short. The grant is a GameResourceReward whichever of the three types the entry had.
        if (missing > 0)
            co_await finance.ProcessAsync(std::make_shared<GameResourceReward>(id, missing + 0.001),
                                          StepGrant());
    }
}

void AddSoftIfNeeded::Inject(runtime::di::Container& container) {
    _gameContext = container.TryResolve<GameContext>().get();
    _financeProcessor = container.TryResolve<IFinanceProcessor>().get();
}

// Raises soft currency to _required and does nothing when the balance already reaches it. With 500
// required and 120 held, it grants about 380.001. The finance task is returned directly, so the
// action completes when the grant does.
runtime::Task<> AddSoftIfNeeded::ExecuteAsync() {
    IFinanceProcessor& finance = Require(_financeProcessor, "AddSoftIfNeeded");
    const double soft =
        CGameResourcesExtensions::Get(Require(_gameContext, "AddSoftIfNeeded"), GameResourceId::SoftCurrency);
    if (soft >= _required)
        return runtime::Task<>::CompletedTask();
    // The top-up margin is the single-precision 0.001 widened to double.
    const double margin = static_cast<double>(0.001f);
    return finance.ProcessAsync(std::make_shared<SoftCurrencyReward>(_required - soft + margin), StepGrant());
}

void UnlockDisplayTag::Inject(runtime::di::Container& container) {
    _gameContext = container.TryResolve<GameContext>().get();
}

runtime::Task<> UnlockDisplayTag::ExecuteAsync() {
    GameContext& game = Require(_gameContext, "UnlockDisplayTag");
    // Works on a local copy, starting from an empty list when the component is not set yet; the
    // change takes effect only through the Set below.
    std::vector<DisplayTag> tags = game.Get<CDisplayTagsEnabled>(std::vector<DisplayTag>{});
    // Keeps the list free of duplicates, so running the same unlock twice is harmless.
    if (std::find(tags.begin(), tags.end(), _tag) == tags.end())
        tags.push_back(_tag);
    game.Set<CDisplayTagsEnabled>(tags);
    return runtime::Task<>::CompletedTask();
}

void AllowSerialization::Inject(runtime::di::Container& container) {
    _gameContext = container.TryResolve<GameContext>().get();
}

runtime::Task<> AllowSerialization::ExecuteAsync() {
    // The flag follows _allowGame, so the same action can switch serialization on or off.
    Require(_gameContext, "AllowSerialization").SetFlag<CEcsSerialization>(_allowGame);
    return runtime::Task<>::CompletedTask();
}

void PassTutorial::Inject(runtime::di::Container& container) {
    _gameContext = container.TryResolve<GameContext>().get();
}

runtime::Task<> PassTutorial::ExecuteAsync() {
    Require(_gameContext, "PassTutorial").SetFlag<CTutorialPassed>(true);
    return runtime::Task<>::CompletedTask();
}

void AnalyticsEvent::Inject(runtime::di::Container& container) {
    _analyticsService = container.TryResolve<IAnalyticsService>().get();
}

runtime::Task<> AnalyticsEvent::ExecuteAsync() {
    IAnalyticsService& analytics = Require(_analyticsService, "AnalyticsEvent");
    // Both events carry the same step, the extended one first.
    analytics.EventExtendedTutorial(_step);
    analytics.EventTutorial(_step);
    return runtime::Task<>::CompletedTask();
}

std::shared_ptr<ITutorialAction> SwitchToLevelNode::CreateAction() const {
    // An empty id fails while the action is being built, before anything is executed.
    if (_levelId.empty())
        throw runtime::ArgumentNullException("id");
    return std::make_shared<SwitchToLevel>(app::DbEntityId(_levelId));
}

// The port is declared under the same name that CreateRewards looks up, so the two must change
// together.
RewardsActionNode::RewardsActionNode() {
    DeclarePort(RewardsPortName, TutorialPortDirection::Output, RewardPortType);
}

// Makes one reward for each node connected to the port, in connection order, which is also the
// order in which they are granted. With no connections the list is empty and the resulting action
// completes without granting anything.
std::vector<std::shared_ptr<IReward>> RewardsActionNode::CreateRewards() const {
    std::vector<std::shared_ptr<IReward>> rewards;
    if (const TutorialPort* out = Port(RewardsPortName))
        for (const TutorialPort* to : out->Connections()) {
            // A port can lead to any kind of node, so the cast checks for the reward interface. A
            // wrong connection stops the build with both node keys in the message instead of being
            // dropped silently.
            const auto* node = dynamic_cast<const IRewardNode*>(&to->Node());
            if (!node)
                throw runtime::InvalidCastException("[Tutorial] node '" + to->Node()._key + "' under '" +
                                                    _key + "' is not a reward node");
            rewards.push_back(node->CreateReward());
        }
    return rewards;
}

std::shared_ptr<ITutorialAction> GiveRewardsNode::CreateAction() const {
    return std::make_shared<GiveRewards>(_disableNotify, CreateRewards());
}

std::shared_ptr<ITutorialAction> GiveRewardIfNeededNode::CreateAction() const {
    return std::make_shared<GiveRewardsIfNeeded>(_disableNotify, CreateRewards());
}

std::shared_ptr<ITutorialAction> AddSoftIfNeededNode::CreateAction() const {
    return std::make_shared<AddSoftIfNeeded>(_requiredSoft);
}

std::shared_ptr<ITutorialAction> UnlockBoosterNode::CreateAction() const {
    // The booster id is converted straight to a tag, so booster ids and DisplayTag values have to
    // correspond.
    return std::make_shared<UnlockDisplayTag>(DisplayTag(_boosterId));
}

std::shared_ptr<ITutorialAction> UnlockDailyBonusNode::CreateAction() const {
    return std::make_shared<UnlockDisplayTag>(DisplayTag::DailyBonus);
}

std::shared_ptr<ITutorialAction> UnlockStarterPackNode::CreateAction() const {
    return std::make_shared<UnlockDisplayTag>(DisplayTag::StarterPack);
}

std::shared_ptr<ITutorialAction> UnlockVideoBonusNode::CreateAction() const {
    return std::make_shared<UnlockDisplayTag>(DisplayTag::VideoBonus);
}

std::shared_ptr<ITutorialAction> AllowSerializationNode::CreateAction() const {
    return std::make_shared<AllowSerialization>(_allowGame);
}

std::shared_ptr<ITutorialAction> PassTutorialNode::CreateAction() const {
    return std::make_shared<PassTutorial>();
}

std::shared_ptr<ITutorialAction> AnalyticsEventNode::CreateAction() const {
    return std::make_shared<AnalyticsEvent>(_step);
}

} // namespace game::tutorial
