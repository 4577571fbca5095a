/*
 * Runs the whole game without a visible window and plays it by taps until a shop is at work, ready
 * to be measured. Enter goes once from a fresh start through consent and tutorial to the hub and
 * into a mission; after that Leave and EnterAgain take turns. MakeBusy taps round the shop until
 * Busy holds. Waiting goes through frame steps on the host, and a failure of the startup ends a
 * wait early. The steps that can fail return no value on success and a message otherwise, with the
 * startup's own failure put before the local one.
 */
#include "busy_shop.hpp"

#include "ecs/contexts.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/location/api/location_components.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/monetization/progress_rewards/progress_reward_data.hpp"
#include "game/monetization/progress_rewards/progress_reward_model.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/shell/startup/game_startup.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/states/game_states.hpp"
#include "game/shell/states/location_scope.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "main/catalogue.hpp"
#include "runtime/di/container.hpp"
#include "runtime/di/weak_ref.hpp"
#include "runtime/time/date_time.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace petal::bench {

namespace fs = std::filesystem;

namespace {

constexpr int BusiestMissionIndex = 19; // the location's last mission

/// Windows that may open between a mission and the hub and only want closing.
constexpr std::array<const char*, 10> Dismissals{
    "UiRoot/UpgradeShop/Window/Close",    "UiRoot/GetRewards/Collect",
    "UiRoot/DeliveredOrder/Window/Close", "UiRoot/ItemInfo/Window/Close",
    "UiRoot/BoostersInfo/Window/Close",   "UiRoot/ChangeLocation/Window/Close",
    "UiRoot/Settings/Window/Close",       "UiRoot/Bank/Window/Close",
    "UiRoot/DailyBonus/Window/Collect",   "UiRoot/OfferWindow/Window/Close"};

} // namespace

// The process id in the folder name keeps runs at the same time apart.
BusyShop::BusyShop(bool drawing)
    : _data(fs::temp_directory_path() / ("petal-bench-shop-" + std::to_string(::getpid()))) {
    // Both drivers are set before the host is made, and 0 leaves values from the caller's
    // environment in place.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A folder left by an earlier process with the same id would bring an old save into a run that
    // expects a new player.
    fs::remove_all(_data);
    // The registry is made current and filled before the host and the startup are built.
    runtime::TypeRegistry::SetCurrent(&_registry);
    petal::RegisterAllTypes(_registry);
    _host = std::make_unique<engine::HeadlessHost>(
        engine::HeadlessOptions{.width = 1280, .height = 720, .drawing = drawing});
    _startup = std::make_unique<game::GameStartup>(
        _host->App(),
        game::StartupOptions{.contentFolder = PETAL_GAME_CONTENT, .dataFolder = _data.string()});
}

// Takes things down in reverse: the startup before the host whose app it was given, then the
// contexts. The current registry is cleared before the member it points to dies, and the folder
// goes last, when the game that used it is gone.
BusyShop::~BusyShop() {
    _startup.reset();
    _host.reset();
    ecs::Contexts::DestroyInstance();
    runtime::TypeRegistry::SetCurrent(nullptr);
    fs::remove_all(_data);
}

game::MissionContext& BusyShop::Mission() {
    return _startup->Container().Resolve<game::IEcsContexts>()->Mission();
}

// Steps until done holds, the startup fails or the frames run out. The second call to done tells
// success from failure: if the startup fails at frame 5 of 600 the wait ends there, and the result
// is false unless done holds too. So done may be called again after it has held and must bear
// that.
bool BusyShop::Until(const std::function<bool()>& done, int frames) {
    return _host->StepUntil([&] { return done() || _startup->Failure(); }, frames) && done();
}

// An object that does not exist counts as inactive, so paths can be polled before their screen is
// built.
bool BusyShop::Active(const std::string& path) {
    const auto* object = _host->GetWorld().Find(path);
    return object && object->ActiveInHierarchy();
}

// Returns false without tapping if the object does not become active in time. True means only that
// the tap was sent; its effect has to be awaited separately.
bool BusyShop::TapWhenThere(const std::string& path, int frames) {
    if (!Until([&] { return Active(path); }, frames))
        return false;
    _host->Tap(path);
    return true;
}

std::optional<std::string> BusyShop::Enter() {
    auto& screens = *_startup->Container().Resolve<ui::IScreenManager>();
    auto& machine = *_startup->Container().Resolve<game::GameStateMachine>();
    if (!Until(
            [&] {
                // The check for the top screen comes first, so TopScreen is read only when the
                // consent screen is there. Waiting for Visible keeps the tap from landing before
                // the screen has that state.
                return ui::ScreenManagerExtensions::IsOnTop<game::GDPRScreen>(screens) &&
                       screens.TopScreen()->State() == ui::ScreenState::Visible;
            },
            600))
        return _startup->Failure().value_or("no consent screen");
    _host->Tap("UiRoot/GDPR/Popup/Accept");
    auto& gameContext = _startup->Container().Resolve<game::IEcsContexts>()->Game();
    // The benchmarks measure a player who has been through the tutorial: ended before its
    // first step starts, so all of the interface is shown, saving is on and the shop's tags are
    // unlocked.
    if (!gameContext.Has<game::CTutorialPassed>()) {
        auto& scope = *_startup->Container().Resolve<game::LocationScope>();
        std::shared_ptr<game::ITutorialController> tutorial;
        if (!Until(
                [&] {
                    // The scope's container is asked only once it is open; until then tutorial
                    // stays null and the wait goes on.
                    if (scope.IsOpen())
                        tutorial = scope.Container().TryResolve<game::ITutorialController>();
                    return tutorial != nullptr;
                },
                600))
            return _startup->Failure().value_or("no tutorial");
        auto done = tutorial->CompleteAllTutorialAsync();
        // The call only starts the work; the frames stepped here let it go on. Both the finished
        // task and the component are required before moving on.
        if (!Until([&] { return done.IsCompleted() && gameContext.Has<game::CTutorialPassed>(); }, 600))
            return _startup->Failure().value_or("the tutorial did not end");
    }
    auto& loader = *_startup->Container().Resolve<game::LoaderController>();
    // Being in the location state is not enough: the loader must be gone as well before the hub is
    // used.
    if (!Until([&] { return machine.IsActive<game::PlayLocationGameState>() && !loader.LoaderVisible(); },
               900))
        return _startup->Failure().value_or("no location");

    // A jump to the last mission passes over the progress gifts: they count as had, or the first of
    // them would wait at the hub.
    std::vector<app::DbEntityId> gifts;
    for (const auto* gift :
         _startup->Container().Resolve<game::IGameData>()->All<game::ProgressRewardModel>().Items())
        gifts.push_back(gift->_id);
    gameContext.Set<game::CProgressRewardReceived>(gifts);
    gameContext.Set<game::CCurrentMissionIndex>(BusiestMissionIndex);
    for (ecs::Entity* upgrade : gameContext.AllOf<game::CUpgrade, game::CUpgradeLvl>().ToArray()) {
        upgrade->Set<game::CUpgradeLvl>(upgrade->Get<game::CUpgrade>()->Value->MaxLevel());
        upgrade->SetFlag<game::CUpgradeLocked>(false);
    }
    // Missions given up cost no life, so that one shop can be played any number of times.
    gameContext.Set<game::CInfinityLivesBooster>(
        _startup->Container().Resolve<engine::ITrustedClock>()->UtcNow().AddYears(10));
    return IntoMission();
}

// Needs the hub on screen. Taps the two buttons in order, stops at the first that does not appear,
// then waits for the mission to start.
std::optional<std::string> BusyShop::IntoMission() {
    // The location's last mission is a hard one: its briefing plays through the hard button.
    for (const char* path : {"UiRoot/LocationMain/Play", "UiRoot/Briefing/Window/PlayHard"})
        if (!TapWhenThere(path))
            return _startup->Failure().value_or(std::string("no ") + path);
    auto& machine = *_startup->Container().Resolve<game::GameStateMachine>();
    auto controller = _startup->Container().Resolve<runtime::di::WeakRef<game::IPlayMissionController>>();
    if (!Until(
            [&] {
                // The reference is weak and may be empty, so it is read afresh in each frame and
                // tested before IsStarted is called.
                return machine.IsActive<game::PlayMissionGameState>() && controller->Get() &&
                       controller->Get()->IsStarted();
            },
            1200))
        return _startup->Failure().value_or("the mission did not start");
    return std::nullopt;
}

// Gives the mission up and works back to a hub with no listed window open, the state IntoMission
// starts from.
std::optional<std::string> BusyShop::Leave() {
    if (!TapWhenThere("UiRoot/MissionHud/Main/Pause") || !TapWhenThere("UiRoot/MissionPause/Stop"))
        return _startup->Failure().value_or("no way to give up");
    if (!TapWhenThere("UiRoot/MissionLose/Window/Close", 900))
        return _startup->Failure().value_or("no lose window");
    auto& machine = *_startup->Container().Resolve<game::GameStateMachine>();
    // Counts passes, not frames: a pass that closes a window or checks the hub steps 30 frames and
    // then one more.
    for (int frame = 0; frame < 1800; ++frame) {
        if (_startup->Failure())
            return _startup->Failure();
        bool dismissed = false;
        for (const char* path : Dismissals)
            if (Active(path)) {
                // One window per pass, the first active one in the list. The 30 frames give it
                // time to close before the list is searched again from the top.
                _host->Tap(path);
                _host->Step(30);
                dismissed = true;
                break;
            }
        if (!dismissed && machine.IsActive<game::PlayLocationGameState>() &&
            Active("UiRoot/LocationMain/Play") && !Active("UiRoot/MissionHud/Main/Pause")) {
            _host->Step(30); // whatever opens on arrival opens now
            bool opening = false;
            for (const char* path : Dismissals)
                opening = opening || Active(path);
            // If a window did open in those frames, the loop goes on and the next pass closes it.
            if (!opening)
                return std::nullopt;
        }
        _host->Step(1);
    }
    return "not back at the hub";
}

// Sets the index again, so the same mission is played whatever value the hub holds by now. Call it
// after Leave.
std::optional<std::string> BusyShop::EnterAgain() {
    _startup->Container().Resolve<game::IEcsContexts>()->Game().Set<game::CCurrentMissionIndex>(
        BusiestMissionIndex);
    return IntoMission();
}

// The position carries over between calls and wraps after 14 taps, so Roses follows Counter3. Wrap
// comes twice in a round.
void BusyShop::TapNext() {
    static constexpr std::array<const char*, 14> Round{
        "MissionArea/Roses",    "MissionArea/Wrap",     "MissionArea/Pot1",        "MissionArea/Tulips",
        "MissionArea/Ribbon",   "MissionArea/Counter1", "MissionArea/Pot2",        "MissionArea/Cornflowers",
        "MissionArea/Balloons", "MissionArea/Counter2", "MissionArea/WateringCan", "MissionArea/Wrap",
        "MissionArea/Tray",     "MissionArea/Counter3"};
    _host->Tap(Round[_next++ % Round.size()]);
}

// Busy means all of these at once: a bubble showing at each of the three counters, something in at
// least one of the florist's hands, at least one group in the Busy state, and a mission not yet
// finished.
bool BusyShop::Busy() {
    auto& world = _host->GetWorld();
    for (const char* bubble : {"MissionArea/Counter1/Customer/Bubble", "MissionArea/Counter2/Customer/Bubble",
                               "MissionArea/Counter3/Customer/Bubble"}) {
        const auto* object = world.Find(bubble);
        if (!object || !object->ActiveInHierarchy())
            return false;
    }
    bool carrying = false;
    // A hand that is not found counts as empty.
    for (const char* hand :
         {"MissionArea/Florist/Root/Body/ArmL/Hand", "MissionArea/Florist/Root/Body/ArmR/Hand"})
        if (const auto* object = world.Find(hand))
            carrying = carrying || object->GetTransform().ChildCount() > 0;
    int working = 0;
    for (ecs::Entity* group : Mission().AllOf<game::CGroup>().ToArray())
        if (group->Has<game::CState>() && group->Get<game::CState>()->Value == game::State::Busy)
            ++working;
    return carrying && working >= 1 && !Mission().Has<game::CMissionFinished>();
}

// Tests before tapping, so a shop that is already busy is left as it is. Gives up after 400 taps
// with 10 frames each, 4,000 frames in all.
bool BusyShop::MakeBusy() {
    for (int round = 0; round < 400; ++round) {
        if (Busy())
            return true;
        TapNext();
        _host->Step(10);
    }
    return false;
}

std::array<int, 4> BusyShop::Events() {
    auto& m = Mission();
    // Reads a component as 0 when the mission does not have it. The type cannot be deduced from
    // arguments, so the calls below spell out the operator.
    const auto value = [&]<typename T>() { return m.Has<T>() ? m.GetInt<T>() : 0; };
    const int items = static_cast<int>(m.AllOf<game::CItem>().ToArray().size());
    return {
        value.template operator()<game::CTotalCustomersCount>(),
        value.template operator()<game::CPassedCustomers>(),
        value.template operator()<game::CAbandonedCustomers>(),
        items
    };
}

// Takes the values by copy, so sorting leaves the caller's order alone. Picks the nearest rank
// without interpolating: for ten values and 0.95, 0.95 * 9 + 0.5 is 9.05, so index 9, the largest.
// The fraction should lie between 0 and 1.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

// Reads Linux's own account of the process, given in kB, and divides by 1024. Where the file
// cannot be opened the loop does not run and the fields keep their initial values.
ResidentMemory ReadResidentMemory() {
    ResidentMemory memory;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        double kilobytes = 0;
        // After a match the unit is still unread: for "VmRSS: 51200 kB" now becomes 50, then "kB"
        // is taken as the next key and the last branch skips to the line's end.
        if (key == "VmRSS:" && status >> kilobytes)
            memory.now = kilobytes / 1024;
        else if (key == "VmHWM:" && status >> kilobytes)
            memory.peak = kilobytes / 1024;
        else
            status.ignore(1 << 20, '\n');
    }
    return memory;
}

} // namespace petal::bench
