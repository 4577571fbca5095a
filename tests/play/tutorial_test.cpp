// The shipped tutorial from an empty data folder, played by the test player: straight through by
// tapping only what it points at, killed and started again all along the way, and under random taps
// and back keys. Each time it must still end passed.
#include "app/persistence/serialization_service.hpp"
#include "engine/math/rect.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/graphic.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/tutorial/api/tutorial_dialog_screen.hpp"
#include "play/play_fixture.hpp"
#include "play/player/test_player.hpp"
#include "runtime/log.hpp"
#include "test_paths.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <set>

namespace {

class TutorialPlayTest : public play::PlayFixture {
protected:
    /// Game seconds the whole tutorial may take a player.
    static constexpr double Budget = 900;

    game::GameContext& Game() { return *App().Resolve<game::GameContext>(); }
    bool Passed() { return Game().Has<game::CTutorialPassed>(); }
    std::vector<std::string> PassedSteps() {
        const auto* steps = Game().Get<game::CPassedTutorialSteps>();
        return steps ? steps->ForeverPassed : std::vector<std::string>{};
    }
    std::unique_ptr<play::TestPlayer> NewPlayer() {
        return std::make_unique<play::TestPlayer>(*host, *App().Resolve<game::IGameData>());
    }
    bool StepPassed(const std::string& id) {
        const auto steps = PassedSteps();
        return std::find(steps.begin(), steps.end(), id) != steps.end();
    }

    /// A profile past the opening days that has just won `won` missions of the corner shop (the shops
    /// those open unlocked), and the game started again over it: the player comes back to the hub.
    /// False when there is no off-screen GLES context.
    bool StartHavingWon(int won) {
        if (!Start({.drawing = true}))
            return false;
        if (!AcceptConsent() || !FinishTutorial()) {
            ADD_FAILURE() << "no way past the tutorial: " << startup->Failure().value_or("");
            return false;
        }
        Game().Set<game::CCurrentMissionIndex>(won);
        App().Resolve<game::ILocationsService>()->UpdateAvailableLocations();
        App().Resolve<app::ISerializationService>()->Serialize();
        host->Step(1);
        return Restart({.drawing = true});
    }
    /// Counts the tutorial's dialogs as they come on screen.
    void CountDialogs() {
        dialogs = 0;
        dialogsShown = Screens().OnScreenDisplayed().Subscribe([this](ui::IUIScreenBase& screen) {
            if (dynamic_cast<game::TutorialDialogScreen*>(&screen))
                ++dialogs;
        });
    }

    /// The box that `path` covers on the screen while it shows (not faded out); empty when it does not.
    engine::Rect Covered(const std::string& path) {
        auto* object = host->GetWorld().Find(path);
        auto* rect = object && object->ActiveInHierarchy()
                         ? dynamic_cast<engine::RectTransform*>(&object->GetTransform())
                         : nullptr;
        if (!rect)
            return {};
        float alpha = engine::CanvasGroup::EffectiveAlpha(*rect);
        if (const auto* graphic = object->GetComponent<engine::Graphic>())
            alpha *= graphic->GetColor().a;
        if (alpha < 0.5f)
            return {};
        const auto corners = rect->GetWorldCorners();
        engine::Vector2 low{corners[0].x, corners[0].y}, high = low;
        for (const auto& corner : corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        return engine::Rect::MinMax(low, high);
    }
    /// Over one swing of the arrow, where it covers the bubble that talks about its target, if it does.
    std::optional<std::string> ArrowOverBubble() {
        for (int frame = 0; frame < 30; ++frame) {
            const engine::Rect arrow = Covered("UiRoot/TutorialArrow/Arrow/Image");
            const engine::Rect bubble = Covered("UiRoot/TutorialBubble/Bubble/Card/Background");
            if (arrow.width > 0 && bubble.width > 0 && arrow.Overlaps(bubble))
                return "arrow at " + std::to_string(arrow.x) + "," + std::to_string(arrow.y) +
                       " over bubble at " + std::to_string(bubble.x) + "," + std::to_string(bubble.y);
            host->Step(1);
        }
        return std::nullopt;
    }

    int dialogs = 0;
    runtime::Connection dialogsShown;
};

TEST_F(TutorialPlayTest, FromAnEmptyDataFolderItIsFinishedByTappingOnlyWhereItPoints) {
    if (!Start({.drawing = true}))
        GTEST_SKIP() << "no off-screen GLES context";
    auto player = NewPlayer();
    // Whatever it points at, the arrow leaves the words about it readable.
    std::set<std::string> covering;
    player->beforeGuidedTap = [&](const std::string& path) {
        if (const auto where = ArrowOverBubble())
            covering.insert(path + " after step " + std::to_string(PassedSteps().size()) + ": " + *where);
    };
    ASSERT_TRUE(player->AcceptConsent()) << startup->Failure().value_or("");
    ASSERT_TRUE(player->FollowTutorialUntil([&] { return Passed(); }, Budget))
        << "passed steps: " << testing::PrintToString(PassedSteps());
    EXPECT_TRUE(covering.empty()) << "the arrow covers the bubble at " << testing::PrintToString(covering);
    // While the tutorial pointed, the player tapped nothing else (its own taps go only where nothing
    // is pointed at: the rest of the first day, the windows that end a day).
    EXPECT_GT(player->GuidedTaps(), 10);
    EXPECT_EQ(player->StrayTaps(), 0) << player->OtherTaps() << " taps of its own";
    const auto steps = PassedSteps();
    for (const std::string id : {"0001", "0002", "0003", "0004", "0005"})
        EXPECT_NE(std::find(steps.begin(), steps.end(), id), steps.end()) << id;
    EXPECT_EQ(startup->Failure(), std::nullopt);
}

// A new process over the same folder after every few taps on the guidance and after every passed step,
// the game stopped dead with no chance to save on the way out.
TEST_F(TutorialPlayTest, KilledAndStartedAgainAtEachStepItCanStillBeFinished) {
    if (!Start({.drawing = true}))
        GTEST_SKIP() << "no off-screen GLES context";
    auto player = NewPlayer();
    ASSERT_TRUE(player->AcceptConsent()) << startup->Failure().value_or("");
    // Once a little way into each step, and once right after it is passed.
    int kills = 0;
    double spent = 0;
    std::set<std::size_t> killedWithin, killedAfter;
    while (!Passed() && spent < 3 * Budget) {
        const std::size_t steps = PassedSteps().size();
        const int guided = player->GuidedTaps();
        const bool within = !killedWithin.contains(steps);
        if (!within && killedAfter.contains(steps)) {
            // Both kills of this step are done (a pass not yet saved replays it): play on.
            spent += 60;
            ASSERT_TRUE(
                player->FollowTutorialUntil([&] { return Passed() || PassedSteps().size() > steps; }, 60) ||
                spent < 3 * Budget)
                << "passed steps " << testing::PrintToString(PassedSteps());
            continue;
        }
        const bool reached = player->FollowTutorialUntil(
            [&] {
                return Passed() || PassedSteps().size() > steps ||
                       (within && player->GuidedTaps() >= guided + 2);
            },
            300);
        spent += 60;
        if (Passed())
            break;
        ASSERT_TRUE(reached) << "stuck after " << kills << " restarts; passed steps "
                             << testing::PrintToString(PassedSteps());
        if (within)
            killedWithin.insert(steps);
        else
            killedAfter.insert(steps);
        host->Step(1);
        ASSERT_TRUE(Restart({.drawing = true}));
        ++kills;
        player = NewPlayer();
    }
    EXPECT_TRUE(Passed()) << kills << " restarts; passed steps " << testing::PrintToString(PassedSteps());
    EXPECT_GE(kills, 5);
}

// Bursts of taps anywhere on the screen and of back keys, between stretches of playing along; at the
// end the player simply follows the tutorial, which must still lead it to the end.
TEST_F(TutorialPlayTest, UnderRandomTapsAndBackKeysItCanStillBeFinished) {
    for (const unsigned seed : {7u, 21u, 1234u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Stop();
        std::filesystem::remove_all(data);
        if (!Start({.drawing = true}))
            GTEST_SKIP() << "no off-screen GLES context";
        auto player = NewPlayer();
        ASSERT_TRUE(player->AcceptConsent()) << startup->Failure().value_or("");
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> x(0, 1280), y(0, 720);
        for (int burst = 0; burst < 12 && !Passed(); ++burst) {
            for (int i = 0; i < 8; ++i) {
                if (random() % 4 == 0)
                    host->PressKey(engine::Key::Escape);
                else
                    host->TapAt({x(random), y(random)});
                host->Step(static_cast<int>(random() % 20) + 1);
            }
            player->FollowTutorialUntil([&] { return Passed(); }, 20);
        }
        EXPECT_TRUE(player->FollowTutorialUntil([&] { return Passed(); }, Budget))
            << "passed steps " << testing::PrintToString(PassedSteps());
        EXPECT_EQ(startup->Failure(), std::nullopt);
        if (HasFailure())
            break;
    }
}

// Back at the hub after the mission that opens a new shop: a letter, then the shop list with the
// arrow on that shop; its visit button takes the player there, where a welcome waits. The game is
// killed while the letter shows and again while the list points at the shop: each time the visit is
// offered again from the start, and the last run goes through.
TEST_F(TutorialPlayTest, AShopThatOpensIsVisitedAsTheLetterLeadsEvenWhenKilledOnTheWay) {
    struct Visit {
        int won;
        std::string shop, letter, welcome;
    };
    for (const Visit& visit :
         {Visit{10, "Location02", "0008", "0009"}, Visit{20, "Location03", "0010", "0011"}}) {
        SCOPED_TRACE(visit.shop);
        Stop();
        std::filesystem::remove_all(data);
        if (!StartHavingWon(visit.won))
            GTEST_SKIP() << "no off-screen GLES context";
        auto locations = [&] { return App().Resolve<game::ILocationsService>(); };
        const std::vector<std::function<bool()>> killWhen{
            [&] { return Visible("UiRoot/TutorialDialog/Next"); },
            [&] { return Visible("UiRoot/ChangeLocation/Window") && Visible("UiRoot/LockScreen/Area"); },
        };
        for (const auto& when : killWhen) {
            auto player = NewPlayer();
            ASSERT_TRUE(player->FollowTutorialUntil(when, 120)) << startup->Failure().value_or("");
            EXPECT_FALSE(StepPassed(visit.letter));
            EXPECT_EQ(locations()->LocationId(), "Location01");
            host->Step(1);
            ASSERT_TRUE(Restart({.drawing = true}));
        }
        // (A kill here ends the process's tasks as it goes, and the steps they ran say so: only the
        // last run's log counts.)
        runtime::LogCapture log;
        CountDialogs();
        auto player = NewPlayer();
        const bool arrived = player->FollowTutorialUntil(
            [&] {
                return StepPassed(visit.welcome) && locations()->LocationId() == visit.shop &&
                       Shown<game::LocationScreen>();
            },
            180);
        EXPECT_TRUE(arrived) << "passed steps " << testing::PrintToString(PassedSteps()) << ", in "
                             << locations()->LocationId() << ", screens " << Stack();
        EXPECT_TRUE(StepPassed(visit.letter));
        EXPECT_EQ(dialogs, 2) << "the letter and the welcome, once each";
        EXPECT_EQ(player->StrayTaps(), 0);
        EXPECT_EQ(player->ShopTaps(), 0) << "no mission was played on the way";
        EXPECT_EQ(startup->Failure(), std::nullopt);
        EXPECT_EQ(play::RunErrors(log), "");
        if (HasFailure())
            break;
    }
}

// Not a check: a picture of every moment the tutorial points somewhere, in both languages at 4:3 and
// 20:9, taken when PETAL_SHOTS is set, into shots/tutorial.
TEST_F(TutorialPlayTest, EveryGuidedMomentAsPictures) {
    if (!std::getenv("PETAL_SHOTS"))
        GTEST_SKIP() << "set PETAL_SHOTS=1 to take the pictures";
    const std::filesystem::path shots =
        std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots" / "tutorial";
    std::filesystem::create_directories(shots);
    for (const auto [width, height] : {std::pair{1024, 768}, std::pair{1600, 720}})
        for (const std::string language : {"English", "Russian"}) {
            Stop();
            std::filesystem::remove_all(data);
            if (!Start({.width = width, .height = height, .drawing = true}))
                GTEST_SKIP() << "no off-screen GLES context";
            auto player = NewPlayer();
            ASSERT_TRUE(player->AcceptConsent());
            App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
            int shot = 0;
            player->beforeGuidedTap = [&](const std::string& path) {
                char name[160];
                std::snprintf(name, sizeof name, "tutorial_%s_%dx%d_%02d_%s.png",
                              language.substr(0, 2).c_str(), width, height, ++shot,
                              path.substr(path.rfind('/') + 1).c_str());
                host->SaveScreenshot((shots / name).string());
            };
            EXPECT_TRUE(player->FollowTutorialUntil([&] { return Passed(); }, Budget));
        }
}

// Not a check: pictures of the visits to the new shops (each letter line, the shop list with the arrow,
// the welcome) in both languages, taken when PETAL_SHOTS is set, into shots/tutorial.
TEST_F(TutorialPlayTest, TheVisitsToTheNewShopsAsPictures) {
    if (!std::getenv("PETAL_SHOTS"))
        GTEST_SKIP() << "set PETAL_SHOTS=1 to take the pictures";
    const std::filesystem::path shots =
        std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots" / "tutorial";
    std::filesystem::create_directories(shots);
    struct Visit {
        int won;
        const char* shop;
        const char* welcome;
    };
    for (const auto& [won, shop, welcome] :
         {Visit{10, "Location02", "0009"}, Visit{20, "Location03", "0011"}})
        for (const std::string language : {"English", "Russian"}) {
            Stop();
            std::filesystem::remove_all(data);
            if (!StartHavingWon(won))
                GTEST_SKIP() << "no off-screen GLES context";
            App().Resolve<engine::Localization>()->SetCurrentLanguage(language);
            auto player = NewPlayer();
            int shot = 0;
            player->beforeGuidedTap = [&](const std::string& path) {
                char name[160];
                std::snprintf(name, sizeof name, "visit_%s_%s_%02d_%s.png", shop,
                              language.substr(0, 2).c_str(), ++shot,
                              path.substr(path.rfind('/') + 1).c_str());
                host->SaveScreenshot((shots / name).string());
            };
            EXPECT_TRUE(player->FollowTutorialUntil(
                [&, shop = shop, welcome = welcome] {
                    return StepPassed(welcome) &&
                           App().Resolve<game::ILocationsService>()->LocationId() == shop &&
                           Shown<game::LocationScreen>();
                },
                180));
        }
}

} // namespace
