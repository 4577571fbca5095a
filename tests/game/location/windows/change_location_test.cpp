// The change-location window in the running game: each row's state from the unlocks and the passive
// income's period, collecting once per period, the tutorial hiding collection late in the game,
// travelling, the open-condition text and the tutorial's targets.
#include "engine/device/trusted_clock.hpp"
#include "engine/widgets/label.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/windows/change_location_window.hpp"
#include "game/monetization/progress_rewards/progress_reward_data.hpp"
#include "game/monetization/progress_rewards/progress_reward_model.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "windows_fixture.hpp"

namespace windows_test {
namespace {

using State = game::LocationListItemWidget::State;
const std::string List = "UiRoot/ChangeLocation/Window/Scroll/Viewport/Content";

// Opens the window over the real game data, while the unlocked shops and the travelling go through
// the fixture's locations object, which records the switches instead of loading a shop.
class ChangeLocationTest : public WindowsTest {
protected:
    game::ChangeLocationMediator& Mediator() { return *Get<game::ChangeLocationMediator>(); }
    // Rows are addressed by their position in the list. A position past the end throws instead of
    // reading a wrong row.
    State StateOf(std::size_t row) { return Mediator().Items().at(row).Widget->CurrentState(); }
    std::string Money(std::size_t row) { return Mediator().Items().at(row).Widget->MoneyText(); }
    // Income times are set against the game's own clock, the one the test must share with the
    // window for the seconds left to come out right.
    runtime::DateTime Now() { return App().Resolve<engine::ITrustedClock>()->UtcNow(); }
    /// The location entity of `id`, made when the game has none yet.
    ecs::Entity& Location(const std::string& id) {
        // An existing entity is reused, so a shop never gets a second one that would carry its own
        // income time.
        for (ecs::Entity* entity : Game().AllOf<game::CLocation>().ToArray())
            if (entity->Get<game::CLocation>()->Value->_id.Equals(id))
                return *entity;
        auto& entity = Game().CreateEntity();
        entity.Set<game::CLocation>(&Data().Get<game::LocationModel>(app::DbEntityId(id)));
        return entity;
    }
    // Puts a shop's passive income into a known state. A number means that it was collected that
    // many seconds ago, so 10 leaves the period less 10 seconds; no value removes the time, which
    // counts as never collected and makes the income ready at once.
    void Income(const std::string& id, std::optional<double> collectedSecondsAgo) {
        auto& entity = Location(id);
        entity.SetFlag<game::CPassiveIncomeEnabled>(true);
        if (collectedSecondsAgo)
            entity.Set<game::CLastPassiveIncomeTime>(Now().AddSeconds(-*collectedSecondsAgo));
        else
            entity.Remove<game::CLastPassiveIncomeTime>();
    }
};

TEST_F(ChangeLocationTest, RowsFollowUnlocksAndTheIncomePeriodAndCollectOncePerPeriod) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    locations->unlocked = {"Location01", "Location02"};
    // The period is read from the data, so the test keeps working when the balance changes.
    const double period =
        Data().Get<game::LocationModel>(app::DbEntityId("Location01")).PassiveIncomePeriodSec;
    Income("Location01", 10);           // the period less 10 s left
    Income("Location02", std::nullopt); // never collected
    ASSERT_TRUE(Open<game::ChangeLocationScreen>());
    // Three shops and a closing row that only announces more to come, which has no scene object of
    // its own.
    ASSERT_EQ(Mediator().Items().size(), 4u);
    EXPECT_EQ(StateOf(0), State::Normal);
    EXPECT_FALSE(Money(0).empty()) << "the time left";
    EXPECT_TRUE(Active(List + "/Location01/Money"));
    EXPECT_EQ(StateOf(1), State::CollectMoney);
    EXPECT_EQ(StateOf(2), State::Locked);
    EXPECT_EQ(StateOf(3), State::ComingSoon);
    EXPECT_EQ(Mediator().Items()[3].Row, nullptr);
    // A shop that is open is one tap from a visit, its income waiting or not; the shop the player is
    // in is marked.
    EXPECT_TRUE(Active(List + "/Location01/Visit") && Active(List + "/Location02/Visit"));
    EXPECT_FALSE(Active(List + "/Location03/Visit"));
    EXPECT_TRUE(Active(List + "/Location01/Here"));
    EXPECT_FALSE(Active(List + "/Location02/Here") || Active(List + "/Location03/Here"));

    // The amount of the reward is left open; what matters is that the first collection adds
    // something and the second adds nothing.
    const double soft = Amount("Soft");
    host->Tap(List + "/Location02/CollectMoney/Collect");
    host->Step(3);
    EXPECT_GT(Amount("Soft"), soft);
    EXPECT_EQ(StateOf(1), State::Normal);
    const double once = Amount("Soft");
    // The mediator is called directly, because the row has left the collecting state and offers no
    // button to tap. The refusal therefore has to come from the period check and not from the
    // hidden button.
    Mediator().Collect("Location02"); // the period has not passed
    host->Step(3);
    EXPECT_EQ(Amount("Soft"), once);

    // Once the period is over the row offers collection again within a second.
    Income("Location01", period + 1);
    // Nothing is refreshed by hand here: the open window has to notice the end of the period on
    // its own.
    ASSERT_TRUE(Until([&] { return StateOf(0) == State::CollectMoney; }, 90));
}

TEST_F(ChangeLocationTest, ARunningTutorialHidesCollectionFromMissionThirtyOn) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    // Never collected, so the income is ready throughout and only the tutorial rule can hide it.
    Income("Location01", std::nullopt);
    Game().SetFlag<game::CTutorialActive>(true);
    // Jumping to mission 30 would grant the progress gifts passed over; this test is not about them.
    std::vector<app::DbEntityId> gifts;
    for (const auto* gift : App().Resolve<game::IGameData>()->All<game::ProgressRewardModel>().Items())
        gifts.push_back(gift->_id);
    // Marking all gifts as received beforehand keeps the jump in the mission index from paying
    // them out.
    Game().Set<game::CProgressRewardReceived>(gifts);
    // The limit is tested from both sides: at index 29 a running tutorial still leaves collection
    // on offer, at index 30 it hides it.
    Game().Set<game::CCurrentMissionIndex>(29);
    ASSERT_TRUE(Open<game::ChangeLocationScreen>());
    EXPECT_EQ(StateOf(0), State::CollectMoney);
    Game().Set<game::CCurrentMissionIndex>(30);
    // The list is rebuilt by hand, so the check does not depend on when the window next updates
    // itself.
    Mediator().RefreshList();
    EXPECT_EQ(StateOf(0), State::Normal);
    EXPECT_TRUE(Money(0).empty()) << "no time left is shown while the tutorial runs";
    Game().SetFlag<game::CTutorialActive>(false);
}

TEST_F(ChangeLocationTest, VisitingTheActiveLocationClosesAndAnotherOneTravels) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    locations->unlocked = {"Location01", "Location02"};
    ASSERT_TRUE(Open<game::ChangeLocationScreen>());
    host->Tap(List + "/Location02/Visit");
    // The switch is only recorded, so the window is still there for the next tap.
    EXPECT_EQ(locations->switched, (std::vector<std::string>{"Location02"}));
    // Visiting the shop the player is already in just closes the window; the count below stays at
    // one switch.
    host->Tap(List + "/Location01/Visit");
    ASSERT_TRUE(Until(
        [&] { return !ui::ScreenManagerExtensions::IsInStack<game::ChangeLocationScreen>(Screens()); }));
    EXPECT_EQ(locations->switched.size(), 1u);
}

TEST_F(ChangeLocationTest, TheOpenConditionNamesTheUnlockMissionAndTheTutorialFindsTheButtons) {
    if (!Open())
        GTEST_SKIP() << "no off-screen GLES context";
    ASSERT_TRUE(Open<game::ChangeLocationScreen>());
    const auto& first = Data().Get<game::LocationModel>(app::DbEntityId("Location01"));
    const auto& second = Data().Get<game::LocationModel>(app::DbEntityId("Location02"));
    // Looks up the unlock mission's place in the first shop. The text counts from one, so an index
    // of k reads as mission k + 1.
    int k = -1;
    for (std::size_t i = 0; i < first.Missions.size(); ++i)
        if (first.Missions[i]->_id == second.MissionToUnlock)
            k = static_cast<int>(i);
    EXPECT_EQ(Find(List + "/Location02/Locked/Condition")->GetComponent<engine::Label>()->Text(),
              "Complete mission " + std::to_string(k + 1) + " to open");
    // The seaside shop opens after a mission of the first shop, not of the one before it.
    const auto& third = Data().Get<game::LocationModel>(app::DbEntityId("Location03"));
    k = -1;
    for (std::size_t i = 0; i < first.Missions.size(); ++i)
        if (first.Missions[i]->_id == third.MissionToUnlock)
            k = static_cast<int>(i);
    // Proves that the mission was found in the first shop. Without it a miss would leave -1 and
    // the test would expect "mission 0".
    ASSERT_GE(k, 0);
    EXPECT_EQ(Find(List + "/Location03/Locked/Condition")->GetComponent<engine::Label>()->Text(),
              "Complete mission " + std::to_string(k + 1) + " to open");

    auto& m = Mediator();
    // The second shop is still locked here, so the tutorial's target is found even while its
    // button is not shown.
    EXPECT_EQ(m.GetTutorialViewAsync(game::TutorialViewName::VisitLocation2, std::nullopt).Result().Get(),
              Find(List + "/Location02/Visit"));
    EXPECT_EQ(m.GetTutorialViewAsync(game::TutorialViewName::VisitLocation3, std::nullopt).Result().Get(),
              Find(List + "/Location03/Visit"))
        << "the third visit target is the visit button, like the other two";
    // The collect button is given as a target by its place in the row, without any income having
    // been set up in this test.
    EXPECT_EQ(m.GetTutorialViewAsync(game::TutorialViewName::CollectLocation1, std::nullopt).Result().Get(),
              Find(List + "/Location01/CollectMoney/Collect"));
    auto wrong = m.GetTutorialViewAsync(game::TutorialViewName::Money, std::nullopt);
    ASSERT_TRUE(wrong.IsFaulted());
    // The error has to be carried by the task, so that whoever waits for the target receives it.
    EXPECT_NE(wrong.Exception(), nullptr);
}

} // namespace
} // namespace windows_test
