// Grants, top-ups, tags, saving, the passed flag and leaving for another location from a step.
#include "../../engine/engine_fixture.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/tutorial/actions/progress/progress_actions.hpp"

namespace tutorial_test {
namespace {

using namespace game::tutorial;

/// Records every grant and credits resource rewards to the game context.
class GrantingFinance final : public game::IFinanceProcessor {
public:
    // Keeps a reference, so the context has to outlive this processor.
    explicit GrantingFinance(game::GameContext& game)
        : _game(game) {}
    void Resolve(runtime::di::Container&) override {}
    void Unregister(const game::IPriceProcessor&) override {}
    void Unregister(const game::IRewardProcessor&) override {}
    bool IsPurchaseProcessing() const override { return false; }
    bool IsEnough(const game::IPrice&) override { return true; }
    game::EnoughSubscription SubscribeEnoughChanged(std::shared_ptr<game::IPrice>,
                                                    game::EnoughChanged) override {
        return {};
    }
    void UnsubscribeEnoughChanged(const game::IPrice*, game::EnoughSubscription) override {}
    runtime::Task<> ProcessAsync(std::shared_ptr<game::IPrice>) override { co_return; }
    // A grant is recorded before it is credited, and grants and notified grow together: entry i of
    // one belongs to entry i of the other. The flag is inverted on the way in, so false in
    // notified means that the grant asked for no notification.
    runtime::Task<> ProcessAsync(std::shared_ptr<game::IReward> reward, game::RewardViewData data) override {
        grants.push_back(reward);
        notified.push_back(!data.NotifyDisabled());
        // Resource and soft currency rewards change the balance, which lets a second run of an
        // action see the effect of the first. A reward of another type is recorded but credits
        // nothing.
        if (auto* resource = dynamic_cast<game::GameResourceReward*>(reward.get()))
            game::CGameResourcesExtensions::Change(_game, resource->Id, resource->Amount);
        if (auto* soft = dynamic_cast<game::SoftCurrencyReward*>(reward.get()))
            game::CGameResourcesExtensions::Change(_game, game::GameResourceId::SoftCurrency, soft->Amount);
        co_return;
    }
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<game::IPrice>, game::LabelOptions) override {
        co_return std::string();
    }
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<game::IReward>, game::LabelOptions) override {
        co_return std::string();
    }

    std::vector<std::shared_ptr<game::IReward>> grants;
    std::vector<bool> notified;

private:
    game::GameContext& _game;
};

/// Every location is open; a switch records the id and calls the test's hook.
class OpenLocations final : public game::ILocationsService {
public:
    bool LevelLoadCompleted() const override { return true; }
    runtime::Event<>& OnAfterLevelLoaded() override { return _loaded; }
    const game::LocationModel* Location() const override { return nullptr; }
    game::LevelType GetLevelType() const override { return game::LevelType::Campaign; }
    const std::string& LocationId() const override { return id; }
    std::string GetSceneName() const override { return id; }
    std::optional<std::string> GetActiveLocationId(game::LevelType) const override { return id; }
    bool IsUnlocked(const app::DbEntityId&) override { return true; }
    // The hook runs before the id changes, so a test looking from inside it still sees the state
    // in which the old location is current.
    void SwitchToLocation(const std::string& locationId) override {
        if (onSwitch)
            onSwitch();
        id = locationId;
    }
    const game::MissionModel* GetCurrentMission() const override { return nullptr; }
    void UpdateAvailableLocations() override {}
    int CurrentMissionIndex() const override { return 0; }
    bool IsOnInfinityMission() const override { return false; }

    std::string id = "Location01";
    std::function<void()> onSwitch;

private:
    runtime::Event<> _loaded;
};

class ProgressActionsTest : public TutorialEngineTest {
protected:
    ProgressActionsTest() {
        container->Bind<game::IFinanceProcessor>().FromInstance(finance);
        container->Bind<game::ILocationsService>().FromInstance(locations);
    }
    // Returns the same object it was given, so a test can inject and run in one expression and
    // later run that object again without injecting it twice.
    template <typename T>
    T& Injected(T& action) {
        action.Inject(*container);
        return action;
    }
    double Balance(const game::GameResourceId& id) { return game::CGameResourcesExtensions::Get(Game(), id); }

    // Game() belongs to the base class, which is fully built before this member is initialised.
    GrantingFinance finance{Game()};
    OpenLocations locations;
};

// Starts with 40 soft, 20 hard and 5 lives, so that two of the requirements below are short and
// the one for lives is already met.
TEST_F(ProgressActionsTest, TopUpsGrantOnlyWhatIsMissingWithTheirOwnMargins) {
    game::CGameResourcesExtensions::Set(Game(), game::GameResourceId::SoftCurrency, 40);
    game::CGameResourcesExtensions::Set(Game(), game::GameResourceId::HardCurrency, 20);
    game::CGameResourcesExtensions::Set(Game(), game::GameResourceId::Lives, 5);

    AddSoftIfNeeded soft(100);
    EXPECT_TRUE(Injected(soft).ExecuteAsync().IsCompletedSuccessfully());
    // 60 are missing from 40 to 100, and this action adds a margin of 0.0010000000475 on top. The
    // margin of GiveRewardsIfNeeded is 0.001; the two differ by about 4.7e-11, which is still far
    // more than EXPECT_DOUBLE_EQ tolerates at this size, so one cannot stand in for the other.
    EXPECT_DOUBLE_EQ(Balance(game::GameResourceId::SoftCurrency), 100.0010000000475);
    // The first run left the balance just above 100, so this one finds nothing missing and the
    // count of grants stays at one.
    EXPECT_TRUE(soft.ExecuteAsync().IsCompletedSuccessfully());
    EXPECT_EQ(finance.grants.size(), 1u) << "a balance at the requirement gets nothing";

    GiveRewardsIfNeeded rewards(false,
                                {std::make_shared<game::HardCurrencyReward>(50),
                                 std::make_shared<game::GameResourceReward>(game::GameResourceId::Lives, 3)});
    EXPECT_TRUE(Injected(rewards).ExecuteAsync().IsCompletedSuccessfully());
    ASSERT_EQ(finance.grants.size(), 2u) << "lives are above 3 already";
    // The requirement was given as a HardCurrencyReward, but the top-up arrives as a general
    // resource reward with the hard currency's id. The cast therefore names the granted type, not
    // the requested one.
    auto* hard = dynamic_cast<game::GameResourceReward*>(finance.grants.back().get());
    ASSERT_NE(hard, nullptr);
    EXPECT_EQ(hard->Id, game::GameResourceId::HardCurrency);
    // 50 required less 20 owned is 30, plus the margin of 0.001.
    EXPECT_DOUBLE_EQ(hard->Amount, 30.001);
    EXPECT_EQ(finance.notified, (std::vector<bool>{false, false})) << "a step's grants queue no popup";

    // A reward type the action cannot compare with a balance ends in a faulted task; the exception
    // does not leave ExecuteAsync() itself.
    GiveRewardsIfNeeded odd(false, {std::make_shared<game::EmptyReward>()});
    EXPECT_TRUE(Injected(odd).ExecuteAsync().IsFaulted());
}

TEST_F(ProgressActionsTest, TagsSavingAndThePassedFlag) {
    UnlockDisplayTag tag(game::DisplayTag::DailyBonus);
    (void)Injected(tag).ExecuteAsync();
    (void)tag.ExecuteAsync();
    // The action ran twice, so a single entry shows that a tag already present is not added again.
    EXPECT_EQ(Game().Get<game::CDisplayTagsEnabled>(std::vector<game::DisplayTag>{}),
              (std::vector<game::DisplayTag>{game::DisplayTag::DailyBonus}));

    AllowSerialization on(true), off(false);
    (void)Injected(on).ExecuteAsync();
    // The presence of the component is the switch: on adds it, off removes it.
    EXPECT_TRUE(Game().Has<game::CEcsSerialization>());
    (void)Injected(off).ExecuteAsync();
    EXPECT_FALSE(Game().Has<game::CEcsSerialization>());

    PassTutorial pass;
    (void)Injected(pass).ExecuteAsync();
    (void)pass.ExecuteAsync();
    EXPECT_TRUE(Game().Has<game::CTutorialPassed>());

    UnlockBoosterNode empty;
    // The node has no field set. Unlike the faulted reward above, this failure is thrown straight
    // from CreateAction(), before there is a task to hold it.
    EXPECT_THROW((void)empty.CreateAction(), runtime::ArgumentNullException);
}

TEST_F(ProgressActionsTest, SwitchingLocationWaitsUntilItsStepIsPassed) {
    std::vector<bool> passedAtSwitch;
    // Samples the step's state at the moment of the switch. Checking after the run would not show
    // which of the two came first.
    locations.onSwitch = [&] { passedAtSwitch.push_back(Passed("move")); };
    // Game start enters step "move", whose action output leads to the switch, and the switch leads
    // on to the recorded node "after".
    const std::string document =
        Document(Node("Triggers.GameStartNode", "go") + "," + StepNode("s", "move") + "," +
                     Node("Actions.SwitchToLevelNode", "switch", R"("_levelId": "Location02")") + "," +
                     Recorded("after", "after"),
                 Link("go.completed", "s.enter") + "," + Link("s.action", "switch.link") + "," +
                     Link("switch.next", "after.link"));
    // No frame is stepped and no gate is set, so the whole chain, the switch included, has to run
    // inside this call.
    Controller(document).TryStartTutorial();
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"after", "after done"}));
    // The single element also proves that the location was switched exactly once.
    EXPECT_EQ(passedAtSwitch, (std::vector<bool>{true})) << "the step is passed before the location is left";
    EXPECT_EQ(locations.LocationId(), "Location02");
}

} // namespace
} // namespace tutorial_test
