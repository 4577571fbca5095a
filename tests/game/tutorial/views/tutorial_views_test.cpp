// The tutorial's arrow, bubble, dialog and black screen in the game's own interface scene: where the
// pointers stand, how the dialog types and moves on, and how the black screen holds its text. The shots
// test renders each in both languages at 4:3 and 20:9 into shots/tutorial for a person to look at.
#include "engine/math/quaternion.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/label.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/tutorial/actions/bubble/bubble_actions.hpp"
#include "game/tutorial/actions/screen/screen_actions.hpp"
#include "game/tutorial/api/dialog_models.hpp"
#include "game/tutorial/api/tutorial_arrow_view.hpp"
#include "game/tutorial/api/tutorial_black_screen.hpp"
#include "game/tutorial/api/tutorial_bubble_view.hpp"
#include "game/tutorial/api/tutorial_dialog_screen.hpp"
#include "game/tutorial/views/tutorial_dialog_mediator.hpp"
#include "game/tutorial/views/tutorial_dialog_view.hpp"
#include "runtime/text/utf8.hpp"
#include "views_fixture.hpp"

#include <functional>

namespace tutorial_views_test {
namespace {

using game::TutorialArrowDirection;
namespace SM = ui::ScreenManagerExtensions;

// Runs the whole game off screen and moves it on by hand: animations, typing and screen changes
// advance as the host steps frames, sixty to a second. Each test starts the game through the
// fixture, skips if that fails, and only then fetches live views from the scene. Screens are
// opened through the screen manager's extensions, and the tests then step until a view, the
// dialog's mediator or the screen stack reaches the wanted state. These waits have a frame limit,
// so something stuck fails the test instead of hanging it.
template <typename S>
bool InStack(ui::IScreenManager& screens) {
    return SM::IsInStack<S>(screens);
}

class TutorialViewsTest : public TutorialViewsFixture {
protected:
    // Only the test that leaves the location keeps this task. The others drop it and watch the
    // mediator or the screen stack instead.
    runtime::Task<> ShowDialog(const std::string& id) {
        return SM::ShowAsync<game::TutorialDialogScreen>(
            Screens(), std::make_shared<game::TutorialDialogScreen::Args>(app::DbEntityId(id)));
    }
    // Takes the key of a text and not the text itself, so the same call serves both languages.
    runtime::Task<> ShowBlack(const std::string& term) {
        return SM::ShowAsync<game::TutorialBlackScreen>(
            Screens(), std::make_shared<game::TutorialBlackScreen::Args>(term));
    }
};

// The targets the interface scene answers by name each point at a real part of the interface, not at
// the empty marker that carries the name.
TEST_F(TutorialViewsTest, EveryTargetTheInterfaceAnswersIsAPartOfItsOwn) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    // The controller comes from the location's container, so it can be resolved only after the
    // start has brought a location up.
    auto tutorial = Location().Resolve<game::ITutorialController>();
    using N = game::TutorialViewName;
    const std::pair<N, const char*> targets[] = {
        {N::PlayMissionButton, "UiRoot/LocationMain/Play"},
        {N::UpgradeShop, "UiRoot/LocationMain/Upgrade"},
        {N::UpgradeShopClose, "UiRoot/UpgradeShop/Window/Close"},
        {N::UpgradeShopUpgradeButton, "UiRoot/UpgradeShop/Window/Detail/Currency"},
        {N::ShowText, "UiRoot/TutorialBubble/Bubble"},
        {N::Money, "UiRoot/CurrencyPanel/Soft"},
        {N::Balloon, "UiRoot/UpgradeShop/Window/Detail/Item"},
        {N::LocationMap, "UiRoot/LocationMain/ChangeLocation"},
        {N::CloseLocationChange, "UiRoot/ChangeLocation/Window/Close"},
    };
    for (const auto& [name, path] : targets) {
        SCOPED_TRACE(game::ToString(name));
        auto found = tutorial->GetTutorialObjectAsync(name);
        // No frame is stepped before this check: a target that already stands in the scene has to
        // be answered at once.
        ASSERT_TRUE(found.IsCompletedSuccessfully());
        // Without this check a missing target and a wrong path would both be null and pass as
        // equal below.
        ASSERT_NE(found.Result().Get(), nullptr);
        EXPECT_EQ(found.Result().Get(), World().Find(path));
    }
}

TEST_F(TutorialViewsTest, TheArrowStandsBesideItsTargetBouncesAndOutlivesIt) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    auto& arrow = View<game::TutorialArrowView>();
    // A rectangle of the overlay's frame: above, to the left of and below it.
    struct Case {
        TutorialArrowDirection direction;
        engine::Vector2 start, end;
        float angle;
    };
    // The box is centred on zero, with its left edge at x -100, its top at y 50 and its bottom at
    // y -50. The bounce starts in the middle of the chosen edge and ends 80 units further out, so
    // for the top it runs from y 50 to y 130.
    const engine::Rect box{-100, -50, 200, 100};
    for (const Case& c : {Case{TutorialArrowDirection::Top, {0, 50}, {0, 130}, 0},
                          Case{TutorialArrowDirection::Left, {-100, 0}, {-180, 0}, 90},
                          Case{TutorialArrowDirection::Down, {0, -50}, {0, -130}, 180}}) {
        auto shown = arrow.ShowAsync(box, c.direction);
        EXPECT_EQ(arrow.BounceStart(), c.start);
        EXPECT_EQ(arrow.BounceEnd(), c.end);
        EXPECT_NEAR(arrow.Arrow()->LocalEulerAngles().z, c.angle, 0.01f);
        host->Step(30); // 0.5 s: at the far end of the bounce, faded in
        EXPECT_TRUE(shown.IsCompleted());
        // The position moves in frame steps, so it is compared within two units and not exactly.
        EXPECT_NEAR(arrow.Arrow()->LocalPosition().x, c.end.x, 2.0f);
        EXPECT_NEAR(arrow.Arrow()->LocalPosition().y, c.end.y, 2.0f);
        EXPECT_FLOAT_EQ(arrow.Alpha(), 1.0f);
    }

    // At an interface element, in its own coordinates; then the element goes and the arrow stays.
    auto& target = Probe("ArrowTarget", {0, 0});
    // With a width of 200 the left edge lies at x -100 in the target's own coordinates, which is
    // where the bounce has to start.
    target.GetRectTransform()->SetSizeDelta({200, 100});
    (void)arrow.ShowAsync(&target, TutorialArrowDirection::Left, true, false);
    EXPECT_EQ(arrow.Arrow()->Parent(), &target.GetTransform());
    EXPECT_EQ(arrow.BounceStart(), (engine::Vector2{-100, 0}));
    engine::Canvas& canvas = *arrow._arrowCanvas;
    const int overlay = World().Extension<engine::SortingLayers>().Define("Overlay");
    // The next line puts the canvas on layer 0. If the overlay layer were 0 as well, the check
    // after the next show would prove nothing.
    ASSERT_NE(overlay, 0);
    canvas.sortingLayer = 0;
    (void)arrow.ShowAsync(&target, TutorialArrowDirection::Top, true, false);
    EXPECT_TRUE(canvas.overrideSorting);
    EXPECT_EQ(canvas.sortingLayer, overlay) << "above the interface it points into";
    EXPECT_EQ(canvas.sortingOrder, game::TutorialArrowView::OverlaySortingOrder);
    // Keeping the interface's sorting: on its own only for a target off the interface's layer.
    for (const auto& [layer, own] :
         {std::pair{game::TutorialArrowView::UiLayer, false}, std::pair{0, true}}) {
        SCOPED_TRACE(layer);
        // The layer is set before the show because the arrow takes over its target's layer at that
        // point and decides from it whether to sort on its own.
        target.SetLayer(layer);
        (void)arrow.ShowAsync(&target, TutorialArrowDirection::Top, false, false);
        EXPECT_EQ(arrow.Arrow()->Owner().Layer(), layer);
        EXPECT_EQ(canvas.overrideSorting, own);
    }
    // The arrow is a child of the target at this moment and would be destroyed along with it
    // unless it is moved out first.
    World().Destroy(target);
    host->Step(2);
    ASSERT_NE(arrow.Arrow(), nullptr) << "the arrow went with its target";
    // Being alive is not enough: the arrow must hang under its usual parent again, ready for the
    // next target.
    EXPECT_EQ(arrow.Arrow()->Parent(), arrow.Parent());

    // No target: nothing to show, but it counts as visible until hidden.
    auto none = arrow.ShowAsync(nullptr, TutorialArrowDirection::Top, true, false);
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_TRUE(arrow.IsVisible());
    // Passing true hides without animation: the task is complete and the alpha zero with no frame
    // stepped.
    auto hidden = arrow.HideAsync(true);
    EXPECT_TRUE(hidden.IsCompleted());
    EXPECT_FALSE(arrow.IsVisible());
    EXPECT_FLOAT_EQ(arrow.Alpha(), 0.0f);
}

// The tutorial's window action on the game's own screens: closing the shop when it is not open
// changes nothing and logs no error (a step started again after a restart does that); opening ends
// once it is shown, closing once it went.
TEST_F(TutorialViewsTest, TheWindowActionOpensAndClosesTheUpgradeShop) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    using game::tutorial::UIWindowTutorialAction;
    UIWindowTutorialAction open(UIWindowTutorialAction::WindowType::Upgrades, true);
    UIWindowTutorialAction close(UIWindowTutorialAction::WindowType::Upgrades, false);
    // The actions are built by hand here, so they need the location's container before they can
    // run.
    open.Inject(Location());
    close.Inject(Location());
    // The capture begins after the start-up, so messages from loading the game do not count.
    runtime::LogCapture log;
    EXPECT_TRUE(close.ExecuteAsync().IsCompletedSuccessfully());
    EXPECT_FALSE(log.Contains(runtime::LogLevel::Error, "Cannot hide 'Game.Location.UpgradeScreen'"));
    // The close must not take away whatever screen happens to be on top instead of the shop.
    EXPECT_TRUE(SM::IsOnTop<game::LocationScreen>(Screens()));

    auto opened = open.ExecuteAsync();
    ASSERT_TRUE(host->StepUntil([&] { return opened.IsCompleted(); }, 120));
    // The wait above ends on mere completion, so success is asked for separately.
    EXPECT_TRUE(opened.IsCompletedSuccessfully());
    EXPECT_TRUE(SM::IsOnTop<game::UpgradeScreen>(Screens()));
    auto closed = close.ExecuteAsync();
    ASSERT_TRUE(host->StepUntil([&] { return closed.IsCompleted(); }, 120));
    EXPECT_TRUE(closed.IsCompletedSuccessfully());
    EXPECT_FALSE(InStack<game::UpgradeScreen>(Screens()));
}

TEST_F(TutorialViewsTest, TheBubbleKeepsInsideTheScreen) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    auto& bubble = View<game::TutorialBubbleView>();
    // The expected positions are worked out from the bubble's real size, so a change to its layout
    // does not break the numbers.
    const engine::Vector2 own = bubble.UIRect().Size();
    struct Case {
        engine::Vector2 at;
        engine::Vector2 centre; // from the canvas's lower-left corner
    };
    (void)bubble.ShowAsync(game::ShowTextOptions::OkToContinue, {0.5f, 0.5f});
    const engine::Vector2 canvas = bubble.CanvasSize();
    // A bubble wider than the canvas could not keep its margin on both sides, and the cases below
    // would contradict each other.
    ASSERT_GT(canvas.x, own.x);
    // The position is given as a fraction of the canvas, and the bubble keeps 5 units from each
    // edge. On a canvas 720 high, a height of 0.25 puts a bubble 200 high at 180, since its lower
    // limit is 105. A bubble 400 high would be held at 205.
    for (const Case& c : {Case{{0, 0}, {own.x / 2 + 5, own.y / 2 + 5}},
                          Case{{1, 1}, {canvas.x - own.x / 2 - 5, canvas.y - own.y / 2 - 5}},
                          Case{{0.5f, 0.25f}, {canvas.x / 2, std::max(canvas.y / 4, own.y / 2 + 5)}}}) {
        (void)bubble.ShowAsync(game::ShowTextOptions::OkToContinue, c.at);
        // The bubble's position counts from the middle of the canvas and the expected one from the
        // lower-left corner, hence the added half.
        EXPECT_NEAR(bubble.Position().x + canvas.x / 2, c.centre.x, 0.01f);
        EXPECT_NEAR(bubble.Position().y + canvas.y / 2, c.centre.y, 0.01f);
    }
    EXPECT_TRUE(bubble.IsOkButtonShown());
    // It stays where it was put while it shows: its own show animation does not take it back.
    auto low = bubble.ShowAsync(game::ShowTextOptions::OkToContinue, {0.5f, 0.25f});
    host->Step(30);
    EXPECT_NEAR(bubble.Position().y + canvas.y / 2, std::max(canvas.y / 4, own.y / 2 + 5), 0.01f);
    (void)bubble.ShowAsync(game::ShowTextOptions::TapToContinue, {0.5f, 0.5f});
    EXPECT_FALSE(bubble.IsOkButtonShown());
    // One second has passed here, and three after the next step, which leaves room for the
    // two-second wait and the fade after it.
    host->Step(60);
    EXPECT_FLOAT_EQ(bubble.TapHintAlpha(), 0.0f) << "the hint waits two seconds";
    host->Step(120);
    EXPECT_FLOAT_EQ(bubble.TapHintAlpha(), 1.0f);
}

TEST_F(TutorialViewsTest, TheDialogTypesLinesMovesOnByTapAndExemptsItselfFromTheLock) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    auto& lock = View<game::LockScreenView>();
    auto& view = View<game::TutorialDialogView>();
    auto& mediator = View<game::TutorialDialogMediator>();
    const game::ScreenLockerId tutorial("TutorialController");
    // This locker stays on for the whole test, so each later change of the lock comes from the
    // dialog's own unlocker.
    lock.Lock(tutorial);
    (void)ShowDialog("Intro");
    ASSERT_TRUE(host->StepUntil([&] { return mediator.IsTyping(); }, 60));
    EXPECT_FALSE(lock.IsLocked()) << "the dialog's unlocker lifts the lock while it shows";

    // The first line is the aunt's, on the right; the florist, found ahead, waits on the left, smaller.
    auto& right = view.Slot(game::DialogCharacterSide::Right);
    auto& left = view.Slot(game::DialogCharacterSide::Left);
    EXPECT_TRUE(right.IsActive);
    EXPECT_FALSE(left.IsActive);
    // The listener's portrait must exist although its slot is not the active one.
    ASSERT_TRUE(left.Instance);
    EXPECT_NEAR(left.imageRef->LocalScale().x, left.BaseScale.x * 0.75f, 1e-4f);
    auto* body = left.Instance->Owner().GetComponentInChildren<engine::Graphic>();
    ASSERT_NE(body, nullptr);
    EXPECT_LT(body->GetColor().r, 0.9f) << "the one who listens is tinted";

    // Typing at 80 letters a second; a tap shows the line whole; taps before the mark changes nothing.
    const auto letters = runtime::Utf8::Length(view.Text().Text());
    // Half a second of typing shows 40 letters, so a shorter line would be finished before the
    // check below.
    ASSERT_GT(letters, 40u);
    host->Step(30);
    // 30 frames are half a second, and at 80 letters a second that makes 40. One frame adds about
    // 1.3 letters, which the tolerance covers.
    EXPECT_NEAR(static_cast<double>(view.Text().MaxVisibleCharacters()), 40.0, 2.0);
    // The first tap only completes the line. Moving on takes another tap, once the mediator waits
    // for it.
    view.NextClick();
    host->Step(1);
    EXPECT_FALSE(mediator.IsTyping());
    // The limit of visible characters may lie above the length of the text, so this is not a check
    // for equality.
    EXPECT_GE(view.Text().MaxVisibleCharacters(), letters);
    ASSERT_TRUE(host->StepUntil([&] { return mediator.WaitsForTap(); }, 20));
    EXPECT_TRUE(view.IsNextPostEnabled());

    // No tap for eight seconds: the hand hints; the tap hides it and the florist speaks.
    host->Step(7 * 60);
    EXPECT_FLOAT_EQ(view.HandAlpha(), 0.0f);
    host->Step(80);
    EXPECT_FLOAT_EQ(view.HandAlpha(), 1.0f);
    view.NextClick();
    host->Step(30);
    EXPECT_LT(view.HandAlpha(), 1.0f);
    // The slots change roles with the speaker: the one who listened is now active.
    EXPECT_TRUE(left.IsActive);
    EXPECT_FALSE(right.IsActive);

    // Skip ends it: the screen closes and its unlocker goes.
    view.SkipClick();
    ASSERT_TRUE(host->StepUntil([&] { return !InStack<game::TutorialDialogScreen>(Screens()); }, 120));
    // The lock comes back by itself because its locker was never taken off, only outweighed by the
    // dialog's unlocker.
    EXPECT_TRUE(lock.IsLocked());
    EXPECT_FALSE(left.Instance) << "the slots let go of the portraits";

    // A skip during the show animation still ends the dialog.
    (void)ShowDialog("Upgrades");
    // The handler is an empty function until it is assigned, and calling it then would throw, so
    // the test waits for it to be set.
    ASSERT_TRUE(host->StepUntil([&] { return static_cast<bool>(view.SkipClick); }, 30));
    // Makes sure that the skip really falls into the show animation. With the screen already shown
    // this would only repeat the case above.
    ASSERT_EQ(Screens().TopScreen()->State(), ui::ScreenState::Showing);
    view.SkipClick();
    ASSERT_TRUE(host->StepUntil([&] { return !InStack<game::TutorialDialogScreen>(Screens()); }, 120));
    EXPECT_FALSE(mediator.IsPlaying());
    lock.Unlock(tutorial);
}

TEST_F(TutorialViewsTest, TheDialogEndsQuietlyWithItsLocation) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    // The shop is left at each point of a dialog's life: while its screen slides in, while a line
    // types and while a line waits for the tap.
    struct Case {
        const char* when;
        std::function<bool(game::TutorialDialogMediator&)> reached;
    };
    const Case cases[] = {
        {"showing", [](auto&) { return true; }},
        {"typing", [](auto& m) { return m.IsTyping(); }},
        {"waiting", [](auto& m) { return m.WaitsForTap(); }},
    };
    // The state machine comes from the start-up's container and is kept across all rounds, while
    // the mediator belongs to the location and is fetched again in each one.
    auto& machine = *startup->Container().Resolve<game::GameStateMachine>();
    for (const Case& c : cases) {
        // A new capture for each round, so an error is reported with the case that caused it.
        runtime::LogCapture log;
        auto& mediator = View<game::TutorialDialogMediator>();
        auto shown = ShowDialog("Intro");
        ASSERT_TRUE(host->StepUntil([&] { return c.reached(mediator); }, 600)) << c.when;
        startup->Container().Resolve<game::ILocationsService>()->SwitchToLocation("Location01");
        // The unloading has to be seen first. The game is already in the play state before the
        // switch, so waiting for that state alone would end at once.
        ASSERT_TRUE(host->StepUntil([&] { return machine.IsActive<game::UnloadLocationGameState>(); }, 60))
            << c.when;
        ASSERT_TRUE(host->StepUntil([&] { return machine.IsActive<game::PlayLocationGameState>(); }, 900))
            << c.when;
        host->Step(5);
        // Whoever waits for the dialog must be let go when the location ends, or the task would
        // stay pending for good.
        EXPECT_TRUE(shown.IsCompleted()) << c.when;
        EXPECT_FALSE(InStack<game::TutorialDialogScreen>(Screens())) << c.when;
        EXPECT_FALSE(startup->Failure()) << c.when;
        for (const runtime::LogRecord& line : log.Records())
            EXPECT_NE(line.level, runtime::LogLevel::Error) << c.when << ": " << line.text;
    }
}

TEST_F(TutorialViewsTest, TheBlackScreenTypesHoldsAndClosesByItself) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    auto& texts = Texts();
    // Held for a second at least, or a second for each 30 letters.
    struct Case {
        std::string term;
        double closesBy; // seconds, with a few frames to spare
    };
    for (const Case& c :
         {Case{"Dialog/Skip", 0.1 + 4.0 / 80 + 1}, Case{"Dialog/BlackScreen/NextMorning", 0}}) {
        const auto letters = static_cast<double>(runtime::Utf8::Length(texts.Get(c.term)));
        // A tenth of a second of delay, the typing at 80 letters a second, then the hold. A text
        // of 60 letters takes 0.1 + 0.75 + 2 = 2.85 seconds, while the four letters of the first
        // case are held for the minimum and take 1.15.
        const double total = c.closesBy > 0 ? c.closesBy : 0.1 + letters / 80 + std::max(1.0, letters / 30);
        (void)ShowBlack(c.term);
        ASSERT_TRUE(host->StepUntil([&] { return InStack<game::TutorialBlackScreen>(Screens()); }, 10));
        const int frames = static_cast<int>(total * 60);
        // Stops 12 frames short of the expected end, where the screen must still be up.
        host->Step(frames - 12);
        EXPECT_TRUE(InStack<game::TutorialBlackScreen>(Screens())) << c.term;
        host->Tap("UiRoot/TutorialBlackScreen/Cover");
        // The limit leaves room for the remaining 12 frames and for the screen's closing.
        ASSERT_TRUE(host->StepUntil([&] { return !InStack<game::TutorialBlackScreen>(Screens()); }, 60))
            << c.term;
    }
}

TEST_F(TutorialViewsTest, EveryDialogLineHasItsSpeakerItsPortraitAndItsTextInBothLanguages) {
    if (!Start())
        GTEST_SKIP() << "no off-screen context";
    const auto& data = *startup->Container().Resolve<game::IGameData>();
    auto& loader = *startup->Container().Resolve<engine::SceneLoader>();
    auto& texts = Texts();
    const auto dialogs = data.All<game::DialogModel>().Items();
    // With no dialogs the loops below would check nothing and still pass.
    ASSERT_FALSE(dialogs.empty());
    for (const game::DialogCharacterModel* character : data.All<game::DialogCharacterModel>().Items()) {
        // Making the portrait proves that the name in the data leads to a real prefab. It is
        // destroyed right away so that copies do not pile up under the pool's root.
        auto& portrait =
            loader.Instantiate(character->ViewName, &View<game::TutorialDialogView>().CharacterPoolRoot());
        EXPECT_NE(portrait.GetComponent<game::DialogCharacterView>(), nullptr) << character->ViewName;
        World().Destroy(portrait);
    }
    for (const std::string language : {"English", "Russian"}) {
        // Terms are looked up in the current language, so it must be switched before the checks
        // and not only named in their messages.
        texts.SetCurrentLanguage(language);
        for (const game::DialogModel* dialog : dialogs)
            for (const game::DialogEntryModel& line : dialog->Items) {
                // Stops the test here, because the character is dereferenced just below.
                ASSERT_NE(line.Character, nullptr) << dialog->_id.ToString();
                EXPECT_TRUE(texts.HasTerm(line.TextTerm)) << language << " " << line.TextTerm;
                EXPECT_TRUE(texts.HasTerm(line.Character->NameTerm))
                    << language << " " << line.Character->NameTerm;
            }
        // These two terms are checked by name because the loop over the dialog data covers only
        // lines and speakers.
        for (const char* term : {"Dialog/TapToContinue", "Dialog/Skip"})
            EXPECT_TRUE(texts.HasTerm(term)) << language << " " << term;
    }
    texts.SetCurrentLanguage("English");
    // Spaces around the name and its letter case do not matter, an empty name means neutral, and
    // an unknown one throws instead of falling back.
    EXPECT_EQ(game::ParseDialogCharacterAnimation("  happy "), game::DialogCharacterAnimation::Happy);
    EXPECT_EQ(game::ParseDialogCharacterAnimation(""), game::DialogCharacterAnimation::Neutral);
    EXPECT_THROW(game::ParseDialogCharacterAnimation("Grumpy"), runtime::InvalidOperationException);
}

TEST_F(TutorialViewsTest, ShotsInBothLanguagesAt4To3And20To9) {
    // 960 by 720 is 4:3 and 1600 by 720 is 20:9, so the height stays the same and only the width
    // changes.
    for (const auto [width, height] : {std::pair{960, 720}, std::pair{1600, 720}}) {
        Stop();
        // The data folder is removed between the stop and the next start, so nothing saved at the
        // first size carries over into the second.
        fs::remove_all(data);
        if (!Start(width, height))
            GTEST_SKIP() << "no off-screen context";
        auto& lock = View<game::LockScreenView>();
        auto& arrow = View<game::TutorialArrowView>();
        auto& mediator = View<game::TutorialDialogMediator>();
        for (const std::string language : {"English", "Russian"}) {
            Texts().SetCurrentLanguage(language);
            // Language and size go into the name, for example "bubble_arrow_English_960x720", so
            // that the twelve shots do not overwrite one another.
            const std::string suffix =
                "_" + language + "_" + std::to_string(width) + "x" + std::to_string(height);

            auto text = std::make_shared<game::Tutorial::ShowText>(
                game::ShowTextOptions::OkToContinue, 0.5f, 0.62f, false, "Dialog/Character/Aunt",
                std::vector<std::string>{"Dialog/Intro/3"}, true, false);
            text->Inject(Location());
            // The action keeps running while the bubble is up and ends only after the press below,
            // so its task is held and checked then.
            auto running = text->ExecuteAsync();
            auto& target = Probe("ShotTarget", {0, -200});
            (void)arrow.ShowAsync(&target, TutorialArrowDirection::Top, true, false);
            // Gives the arrow and the bubble time to appear fully before the picture is taken.
            host->Step(40);
            Shot("bubble_arrow" + suffix);
            View<game::TutorialBubbleView>().OnBtnPress();
            host->Step(40);
            EXPECT_TRUE(running.IsCompleted());
            (void)arrow.HideAsync(true);
            World().Destroy(target);
            // Hidden at once and not faded, so that no shading is left over the dialog in the next
            // shot.
            lock.HideShading(game::LockScreenView::HideMode::Instant);

            (void)ShowDialog("Intro");
            // Waiting for the tap means that the whole line is typed, so the shot shows the full
            // text. The limit of ten seconds allows for long lines.
            ASSERT_TRUE(host->StepUntil([&] { return mediator.WaitsForTap(); }, 600));
            host->Step(10);
            Shot("dialog" + suffix);
            View<game::TutorialDialogView>().SkipClick();
            ASSERT_TRUE(
                host->StepUntil([&] { return !InStack<game::TutorialDialogScreen>(Screens()); }, 120));

            (void)ShowBlack("Dialog/BlackScreen/NextMorning");
            // Two seconds show the text typed while the screen still holds it.
            host->Step(120);
            Shot("black_screen" + suffix);
            // The black screen has to be gone before the next language begins, or it would cover
            // the next bubble shot.
            ASSERT_TRUE(host->StepUntil([&] { return !InStack<game::TutorialBlackScreen>(Screens()); }, 600));
        }
        Texts().SetCurrentLanguage("English");
    }
}

} // namespace
} // namespace tutorial_views_test
