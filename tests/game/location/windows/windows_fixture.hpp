// The location's windows in the running game: the real start-up off screen, past the consent, with a
// container of the location's own made child of the live location container, where the windows are
// bound over a locations service and a mission entry that the test controls. A video price processor
// that the test answers stands in for the store's videos.
#pragma once

#include "../../../play/play_fixture.hpp"
#include "engine/device/links.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/price_processor.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/windows/boosters_info_window.hpp"
#include "game/location/windows/briefing_window.hpp"
#include "game/location/windows/buy_hearts_window.hpp"
#include "game/location/windows/change_location_window.hpp"
#include "game/location/windows/install_location_windows.hpp"
#include "game/location/windows/settings_window.hpp"
#include "game/mission_view/api/install_booster_purchase.hpp"
#include "game/mission_view/booster_purchase/booster_purchase_window.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/states/game_states.hpp"
#include "game/shell/states/location_scope.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "test_paths.hpp"

#include <set>

namespace windows_test {

// Drives the location's windows through the real game while doubles record what the windows ask
// for: missions entered, locations switched to, mails composed and videos started. Open(options)
// has to succeed first; it starts the game, swaps the location's own screens and video processor
// for the test's and attaches the new container to the application's ticks. A test then shows a
// window with Open<T>, changes the doubles or resource amounts, and reads the records or the
// scene. The destructor takes this down in reverse, windows first and their container last.
class RecordingEntry final : public game::IMissionEntry {
public:
    void EnterMission(game::EnterMissionArgs args) override {
        entered.push_back(std::move(args.UseBoosters));
    }
    std::vector<std::vector<std::string>> entered;
};

/// The first location with the mission the test chooses; unlocks and switches as the test says.
class TestLocations final : public game::ILocationsService {
public:
    explicit TestLocations(const game::IGameData& data)
        : _data(data) {}
    bool LevelLoadCompleted() const override { return true; }
    runtime::Event<>& OnAfterLevelLoaded() override { return _loaded; }
    const game::LocationModel* Location() const override {
        return _data.TryGet<game::LocationModel>(app::DbEntityId(id));
    }
    game::LevelType GetLevelType() const override { return game::LevelType::Campaign; }
    const std::string& LocationId() const override { return id; }
    std::string GetSceneName() const override { return id; }
    std::optional<std::string> GetActiveLocationId(game::LevelType) const override { return id; }
    bool IsUnlocked(const app::DbEntityId& location) override {
        return unlocked.contains(location.ToString());
    }
    // A switch is recorded and nothing more: id keeps its value, so Location() goes on answering
    // with the old location until the test changes id itself.
    void SwitchToLocation(const std::string& location) override { switched.push_back(location); }
    const game::MissionModel* GetCurrentMission() const override { return mission; }
    void UpdateAvailableLocations() override {}
    int CurrentMissionIndex() const override { return index; }
    bool IsOnInfinityMission() const override { return false; }

    std::string id = "Location01";
    std::set<std::string> unlocked{"Location01"};
    std::vector<std::string> switched;
    // Null until the test picks one. The fixture makes a new TestLocations in each Open, so a
    // mission chosen earlier has to be set again.
    const game::MissionModel* mission = nullptr;
    int index = 0;

private:
    // Borrowed, so the game data has to outlive this object.
    const game::IGameData& _data;
    runtime::Event<> _loaded;
};

/// Videos: available while `available`, and each one watched ends when the test says.
class TestVideos final : public game::PriceProcessor<game::RewardedVideoPrice> {
public:
    // The flag changes before SourceChanged is called, so a check made in response already reads
    // the new value. Writing to available directly changes the answer without that call.
    void SetAvailable(bool value) {
        available = value;
        SourceChanged();
    }
    bool available = true;
    // One entry per video started, in order. A purchase paid by video stays pending until the test
    // completes its entry, which lets a test look at the window while the video runs.
    std::vector<runtime::TaskCompletionSource<void>> watching;

protected:
    bool DoIsEnough(const game::RewardedVideoPrice&) override { return available; }
    runtime::Task<> DoProcessAsync(std::shared_ptr<game::RewardedVideoPrice>) override {
        watching.emplace_back();
        return watching.back().GetTask();
    }
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<game::RewardedVideoPrice>,
                                               game::LabelOptions) override {
        return runtime::Task<std::string>::FromResult(std::string("Video"));
    }
};

class RecordingMail final : public engine::IMailComposer {
public:
    // The message is recorded before the answer is given, so with result set to false a test can
    // still read what the window tried to send.
    bool Compose(const engine::MailMessage& message) override {
        sent.push_back(message);
        return result;
    }
    std::vector<engine::MailMessage> sent;
    bool result = true;
};

class WindowsTest : public play::PlayFixture {
protected:
    ~WindowsTest() override {
        // Both pointers are checked because a test may end without a started game: when Open
        // returns false, no windows container was made. The steps afterwards give the hiding time
        // to run, as HideAsync is not waited for.
        if (_windows && host) { // the windows leave before their container
            HideIfShown<game::BuyBoosterOnMissionScreen>();
            HideIfShown<game::BuyHeartsScreen>();
            HideIfShown<game::BoostersInfoScreen>();
            HideIfShown<game::BeforeMissionBriefingScreen>();
            HideIfShown<game::SettingsScreen>();
            HideIfShown<game::ChangeLocationScreen>();
            host->Step(30);
        }
        // The tick connections go before the container, so no tick can reach objects that are
        // being destroyed.
        _ticks = {};
        _windows.reset();
    }

    /// Starts the game into its first location and binds the windows; false when there is no display.
    bool Open(engine::HeadlessOptions options = {}) {
        _size = {options.width, options.height};
        if (!Start(options))
            return false;
        // The consent screen comes up some steps after the start, so the game is stepped until it
        // shows, with 600 as the limit. If it does not, the message carries the start-up's own
        // failure text.
        EXPECT_TRUE(Until([&] { return Shown<game::GDPRScreen>(); }, 600)) << startup->Failure().value_or("");
        host->Tap("UiRoot/GDPR/Popup/Accept");
        // The story is ended before its first step starts: these tests drive the windows alone.
        EXPECT_TRUE(FinishTutorial()) << startup->Failure().value_or("");
        auto& location = App().Resolve<game::LocationScope>()->Container();
        // Where the location binds these windows itself, its screens step aside for the test's.
        ForgetScreen<game::BeforeMissionBriefingScreen>(location);
        ForgetScreen<game::BoostersInfoScreen>(location);
        ForgetScreen<game::BuyHeartsScreen>(location);
        ForgetScreen<game::SettingsScreen>(location);
        ForgetScreen<game::ChangeLocationScreen>(location);
        ForgetScreen<game::BuyBoosterOnMissionScreen>(location);
        // Bindings made in this child serve the windows in place of the location's. The doubles
        // and the window bindings all go in before Finish, and the screens are handed to the
        // screen manager after it.
        _windows = location.CreateChild();
        auto& c = *_windows;
        locations = std::make_shared<TestLocations>(Data());
        entry = std::make_shared<RecordingEntry>();
        videos = std::make_shared<TestVideos>();
        c.Bind<game::ILocationsService>().FromInstance(locations);
        c.Bind<game::IMissionEntry>().FromInstance(entry);
        links = std::make_shared<engine::RecordingLinkOpener>();
        mail = std::make_shared<RecordingMail>();
        c.Bind<engine::ILinkOpener>().FromInstance(std::static_pointer_cast<engine::ILinkOpener>(links));
        c.Bind<engine::IMailComposer>().FromInstance(std::static_pointer_cast<engine::IMailComposer>(mail));
        game::InstallLocationWindowBindings(c);
        game::InstallBoosterPurchaseBindings(c);
        c.Finish();
        // The test's videos replace the game's stand-in, which is always available.
        auto finance = App().Resolve<game::IFinanceProcessor>();
        // Processors are told apart by the price type they handle, so the ones for other prices
        // stay registered. The old video processor has to leave before the test's is added, or two
        // would answer for the same price.
        for (const auto& processor : location.ResolveAll<game::IPriceProcessor>())
            if (processor->ItemType() == std::type_index(typeid(game::RewardedVideoPrice)))
                finance->Unregister(*processor);
        // A container with this one binding is what finance->Resolve gets, so the call brings in
        // the test's video processor without touching the windows' container.
        _videos = std::make_unique<runtime::di::Container>();
        _videos->Bind<game::IPriceProcessor>().FromInstance(
            std::static_pointer_cast<game::IPriceProcessor>(videos));
        _videos->Finish();
        finance->Resolve(*_videos);
        Screens().Resolve(c);
        _ticks = host->App().AttachContainer(c);
        return true;
    }

    // Checking the stack first lets the destructor name all six screens without knowing which of
    // them a test left open.
    template <typename T>
    void HideIfShown() {
        if (ui::ScreenManagerExtensions::IsInStack<T>(Screens()))
            (void)ui::ScreenManagerExtensions::HideAsync<T>(Screens());
    }
    // When the container does not bind T, nothing is unregistered. Open can therefore list every
    // screen, whether or not the location has it.
    template <typename T>
    void ForgetScreen(runtime::di::Container& location) {
        if (auto screen = location.TryResolve<T>())
            Screens().Unregister(*screen);
    }
    // Needs a successful Open(options), since the windows container is null before that.
    template <typename T>
    std::shared_ptr<T> Get() {
        return _windows->Resolve<T>();
    }
    game::IGameData& Data() { return *App().Resolve<game::IGameData>(); }
    game::GameContext& Game() { return *App().Resolve<game::GameContext>(); }
    double Amount(const std::string& id) {
        return game::CGameResourcesExtensions::Get(Game(), game::GameResourceId(id));
    }
    // Sets the amount outright and does not add to it: SetAmount("Lives", 0) leaves no lives,
    // whatever the player had.
    void SetAmount(const std::string& id, double value) {
        game::CGameResourcesExtensions::Set(Game(), game::GameResourceId(id), value);
    }
    /// Lets every booster show, as the tutorial does once it has introduced them.
    void EnableBoosterTags() {
        std::vector<game::DisplayTag> tags;
        for (const char* tag : {"ResetCustomerTimers", "CloseAllOrders", "MovementSpeedUp", "AutoWatering",
                                "MissionIncomeBoost", "InstantMissionTimers"})
            tags.emplace_back(tag);
        Game().Set<game::CDisplayTagsEnabled>(tags);
    }
    engine::SceneObject* Find(const std::string& path) { return host->GetWorld().Find(path); }
    // False for a path that finds nothing as well as for an object switched off by itself or
    // through a parent.
    bool Active(const std::string& path) {
        auto* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    // Shows T without arguments and steps the game until it is up; false means it did not appear
    // in time. The explicit screen type sets this apart from the Open that starts the game.
    template <typename T>
    bool Open() {
        (void)ui::ScreenManagerExtensions::ShowAsync<T>(Screens());
        return Until([&] { return Shown<T>(); });
    }

    /// Renders the screen as it is now into shots/ beside the content.
    void Shot(const std::string& what) {
        const std::filesystem::path shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "shots";
        std::filesystem::create_directories(shots);
        const auto& language = App().Resolve<engine::Localization>()->CurrentLanguage();
        host->SaveScreenshot(
            (shots / (what + "_" + language.substr(0, 2) + "_" + std::to_string(_size.first) + "x" +
                      std::to_string(_size.second) + ".png"))
                .string());
    }

    std::shared_ptr<TestLocations> locations;
    std::shared_ptr<RecordingEntry> entry;
    std::shared_ptr<TestVideos> videos;
    std::unique_ptr<runtime::di::Container> _videos;
    std::shared_ptr<engine::RecordingLinkOpener> links;
    std::shared_ptr<RecordingMail> mail;

private:
    std::unique_ptr<runtime::di::Container> _windows;
    // Declared after _windows, so the connections are also destroyed before the container when
    // members go in reverse order.
    std::pair<runtime::Connection, runtime::Connection> _ticks;
    std::pair<int, int> _size;
};

} // namespace windows_test
