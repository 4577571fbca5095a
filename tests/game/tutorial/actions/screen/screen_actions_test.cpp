// Visibility of the gated interface parts and the upgrade-shop window action.
#include "../../engine/engine_fixture.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/tutorial/actions/screen/screen_actions.hpp"

namespace tutorial_test {
namespace {

using game::TutorialViewType;
using namespace game::tutorial;

TEST_F(TutorialEngineTest, ChangeUIVisibilitySetsOrClearsItsPartsAndWaitsForTheAnimation) {
    struct Case {
        TutorialViewType before;
        std::shared_ptr<ChangeUIVisibility> action;
        TutorialViewType after;
    } cases[] = {
        {TutorialViewType::None, std::make_shared<ChangeUIVisibility>(true),
         static_cast<TutorialViewType>(1023)},
        {TutorialViewType::Settings | TutorialViewType::Offers, std::make_shared<ChangeUIVisibility>(false),
         TutorialViewType::None},
        {TutorialViewType::Settings, std::make_shared<ChangeUIVisibility>(TutorialViewType::Offers, true),
         TutorialViewType::Settings | TutorialViewType::Offers},
        {TutorialViewType::Settings | TutorialViewType::Offers,
         std::make_shared<ChangeUIVisibility>(TutorialViewType::Offers, false), TutorialViewType::Settings},
    };
    for (const Case& c : cases) {
        Game().Set<game::CAvailableShowViews>(c.before);
        c.action->Inject(*container);
        auto running = c.action->ExecuteAsync();
        EXPECT_EQ(Game().Get<game::CAvailableShowViews>(TutorialViewType::None), c.after);
        frames.Tick(0, 1);
        EXPECT_FALSE(running.IsCompleted()) << "waits in game time";
        Step(0.3);
        EXPECT_TRUE(running.IsCompletedSuccessfully());
    }

    Game().Remove<game::CAvailableShowViews>();
    ChangeUIVisibility offers(TutorialViewType::Offers, true);
    offers.Inject(*container);
    (void)offers.ExecuteAsync();
    EXPECT_EQ(Game().Get<game::CAvailableShowViews>(TutorialViewType::None), TutorialViewType::Offers);
}

// (Closing the open shop, and closing it when it is not open, run on the game's own screens in the
// tutorial views' tests.)
TEST_F(TutorialEngineTest, TheWindowActionOpensTheShopClosesNothingWhenItIsClosedAndHideUpgradePanelFails) {
    UIWindowTutorialAction open(UIWindowTutorialAction::WindowType::Upgrades, true);
    UIWindowTutorialAction close(UIWindowTutorialAction::WindowType::Upgrades, false);
    open.Inject(*container);
    close.Inject(*container);
    EXPECT_TRUE(open.ExecuteAsync().IsCompletedSuccessfully());
    EXPECT_EQ(screens.shows, 1);
    // The recording screens keep no stack: to the action the shop is not open.
    EXPECT_TRUE(close.ExecuteAsync().IsCompletedSuccessfully());
    EXPECT_EQ(screens.hides, 0);
    EXPECT_THROW((void)HideUpgradePanel().ExecuteAsync(), runtime::NotSupportedException);
}

} // namespace
} // namespace tutorial_test
