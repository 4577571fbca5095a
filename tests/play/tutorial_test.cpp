// The shipped tutorial from an empty data folder, played by the test player: straight through by
// tapping only what it points at, killed and started again all along the way, and under random taps
// and back keys. Each time it must still end passed.
#include "app/persistence/serialization_service.hpp"
#include "engine/input/pointer/collider_2d.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/graphic.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/mission_view/tutorial_button.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/api/tutorial_dialog_screen.hpp"
#include "play/play_fixture.hpp"
#include "play/player/test_player.hpp"
#include "runtime/log.hpp"
#include "test_paths.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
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

    /// Where the tutorial's tap target of the station `object` shows on the screen, in pixels.
    engine::Rect StationOnScreen(const engine::SceneObject& object) {
        const auto* button = object.GetComponentInChildren<game::TutorialButton>();
        const engine::Collider2D* collider = button ? button->Collider() : nullptr;
        const auto* camera = engine::Camera::Main(host->GetWorld());
        if (!collider || !camera)
            return {};
        const engine::Transform& t = collider->Owner().GetTransform();
        const engine::Vector3 scale = t.LossyScale();
        engine::Vector2 half{0, 0};
        if (const auto* box = dynamic_cast<const engine::BoxCollider2D*>(collider))
            half = {std::abs(box->size.x * scale.x) / 2, std::abs(box->size.y * scale.y) / 2};
        else if (const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(collider))
            half = engine::Vector2{1, 1} * (circle->radius * std::max(std::abs(scale.x), std::abs(scale.y)));
        const engine::Vector3 at = t.Position();
        const engine::Vector3 centre{at.x + collider->offset.x, at.y + collider->offset.y, at.z};
        const auto view = camera->Compute(screen);
        const engine::Vector3 low = view.WorldToScreenPoint(centre - engine::Vector3{half.x, half.y, 0});
        const engine::Vector3 high = view.WorldToScreenPoint(centre + engine::Vector3{half.x, half.y, 0});
        return engine::Rect::MinMax({std::min(low.x, high.x), std::min(low.y, high.y)},
                                    {std::max(low.x, high.x), std::max(low.y, high.y)});
    }
    /// The stations of the running mission that stand in the shop, by name, where they show.
    std::map<std::string, engine::Rect> StationsOnScreen() {
        std::map<std::string, engine::Rect> found;
        if (auto* area = host->GetWorld().Find("MissionArea"))
            for (const engine::Transform* child : area->GetTransform().Children())
                if (child->Owner().ActiveInHierarchy())
                    if (const engine::Rect rect = StationOnScreen(child->Owner()); rect.width > 0)
                        found[child->Owner().Name()] = rect;
        return found;
    }
    /// At a moment the tutorial points into the shop, before the tap on `path`, over one swing of the
    /// arrow: whether the bubble or the arrow covers the station they are about, the arrow the bubble,
    /// or the arrow a booster button. The station is the one the overlay lets the tap through to, else the
    /// one the arrow stands at.
    std::optional<std::string> CoversItsStation(const std::string& path) {
        if (!Visible("UiRoot/MissionHud/Main"))
            return std::nullopt;
        const auto stations = StationsOnScreen();
        const engine::Rect area =
            path == "UiRoot/LockScreen/Area" ? Covered("UiRoot/LockScreen/Area") : engine::Rect{};
        std::string target;
        engine::Rect targetRect = area;
        float nearest = 1e9f;
        std::vector<std::pair<engine::Rect, engine::Rect>> swing; // the arrow and the bubble, each frame
        for (int frame = 0; frame < 40; ++frame) {
            const engine::Rect arrow = Covered("UiRoot/TutorialArrow/Arrow/Image");
            swing.push_back({arrow, Covered("UiRoot/TutorialBubble/Bubble/Card/Background")});
            auto* pointer = host->GetWorld().Find("UiRoot/TutorialArrow/Arrow");
            if (area.width <= 0 && arrow.width > 0 && pointer) {
                // The arrow's tip stands at the middle of the target's side that faces the arrow.
                const engine::Vector3 tip = pointer->GetTransform().Position();
                const engine::Vector2 body = arrow.Center();
                for (const auto& [name, rect] : stations) {
                    engine::Vector2 side{rect.x + rect.width / 2, rect.y + rect.height / 2};
                    if (body.x < tip.x - arrow.width / 4)
                        side.x = rect.x; // at its left
                    else if (body.y > tip.y)
                        side.y = rect.y + rect.height; // above it
                    else
                        side.y = rect.y; // below it
                    const float dx = side.x - tip.x, dy = side.y - tip.y;
                    if (dx * dx + dy * dy < nearest) {
                        nearest = dx * dx + dy * dy;
                        target = name;
                        targetRect = rect;
                    }
                }
            }
            host->Step(1);
        }
        if (targetRect.width <= 0)
            return std::nullopt;
        const std::string what = target.empty() ? "the tapped target" : target;
        // Rectangles that only touch do not cover each other.
        const auto inner = [](engine::Rect r) {
            return r.width > 8 && r.height > 8 ? engine::Rect{r.x + 4, r.y + 4, r.width - 8, r.height - 8}
                                               : r;
        };
        targetRect = inner(targetRect);
        for (auto [arrow, bubble] : swing) {
            arrow = inner(arrow);
            bubble = inner(bubble);
            if (bubble.width > 0 && bubble.Overlaps(targetRect))
                return "the bubble " + Text(bubble) + " covers " + what + " " + Text(targetRect);
            if (arrow.width > 0 && arrow.Overlaps(targetRect))
                return "the arrow " + Text(arrow) + " covers " + what + " " + Text(targetRect);
            if (arrow.width > 0 && bubble.width > 0 && arrow.Overlaps(bubble))
                return "the arrow " + Text(arrow) + " for " + what + " covers the bubble " + Text(bubble);
            for (const char* panel : {"BoostersTop", "BoostersRight"})
                for (int booster = 1; booster <= 3; ++booster) {
                    const engine::Rect button = Covered("UiRoot/MissionHud/Main/" + std::string(panel) +
                                                        "/Booster" + std::to_string(booster));
                    if (arrow.width > 0 && button.width > 0 && arrow.Overlaps(button))
                        return "the arrow " + Text(arrow) + " for " + what + " covers booster " +
                               std::to_string(booster) + " " + Text(button);
                }
        }
        return std::nullopt;
    }
    static std::string Text(const engine::Rect& r) {
        return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) +
               ", " + std::to_string(static_cast<int>(r.width)) + " x " +
               std::to_string(static_cast<int>(r.height)) + ")";
    }
    /// The game started again over its profile at the corner shop's mission `mission` (1 the first),
    /// with the later step `id` not yet passed and every step before it passed.
    bool ReplayStepAt(const std::string& id, int mission, engine::HeadlessOptions shape) {
        auto* steps = Game().Get<game::CPassedTutorialSteps>();
        if (!steps)
            return false;
        for (const std::string before :
             {"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0013", "0015"})
            if (before != id && !steps->IsPassed(before))
                steps->ForeverPassed.push_back(before);
        std::erase(steps->ForeverPassed, id);
        std::erase(steps->TemporaryPassed, id);
        Game().Set<game::CCurrentMissionIndex>(mission - 1);
        App().Resolve<app::ISerializationService>()->Serialize();
        host->Step(1);
        return Restart(shape);
    }

    /// The size of the screen of the last start, in pixels.
    engine::Vector2 screen{1280, 720};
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

// At 16:9, 4:3 and 20:9, each time the tutorial points into the shop (the main tutorial, then each
// station that comes later, shown again where it first stands), its bubble and its arrow leave the
// station they are about in sight, and the arrow keeps off the booster buttons.
TEST_F(TutorialPlayTest, EveryBubbleAndArrowLeaveTheirStationInSightAtEachShape) {
    struct Later {
        const char* id;
        int mission;
    };
    for (const auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2400, 1080}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        const engine::HeadlessOptions shape{.width = width, .height = height, .drawing = true};
        screen = {static_cast<float>(width), static_cast<float>(height)};
        Stop();
        std::filesystem::remove_all(data);
        if (!Start(shape))
            GTEST_SKIP() << "no off-screen GLES context";
        auto player = NewPlayer();
        std::set<std::string> covering;
        int looked = 0;
        const auto look = [&](const std::string& path) {
            if (!Visible("UiRoot/MissionHud/Main"))
                return;
            ++looked;
            if (const auto where = CoversItsStation(path))
                covering.insert(path + " after " + testing::PrintToString(PassedSteps()) + ": " + *where);
            // With PETAL_SHOTS set, a picture of each of these moments, into shots/tutorial.
            if (std::getenv("PETAL_SHOTS")) {
                const auto shots =
                    std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots" / "tutorial";
                std::filesystem::create_directories(shots);
                char name[160];
                std::snprintf(name, sizeof name, "clear_%s_%02d_%s.png", size.c_str(), looked,
                              path.substr(path.rfind('/') + 1).c_str());
                host->SaveScreenshot((shots / name).string());
            }
        };
        player->beforeGuidedTap = look;
        ASSERT_TRUE(player->AcceptConsent()) << startup->Failure().value_or("");
        ASSERT_TRUE(player->FollowTutorialUntil([&] { return Passed(); }, Budget))
            << "passed steps: " << testing::PrintToString(PassedSteps());
        for (const Later& later : {Later{"0013", 3}, Later{"0007", 4}, Later{"0014", 6}, Later{"0016", 7}}) {
            SCOPED_TRACE(later.id);
            ASSERT_TRUE(ReplayStepAt(later.id, later.mission, shape));
            player = NewPlayer();
            player->beforeGuidedTap = look;
            EXPECT_TRUE(player->FollowTutorialUntil([&] { return StepPassed(later.id); }, 400))
                << "passed steps: " << testing::PrintToString(PassedSteps());
        }
        EXPECT_TRUE(covering.empty()) << testing::PrintToString(covering);
        EXPECT_GE(looked, 8) << "moments looked at";
        EXPECT_EQ(startup->Failure(), std::nullopt);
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
