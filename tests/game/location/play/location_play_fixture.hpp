// The location's contexts and configuration (see location_fixture.hpp) plus the mission's and the
// lives' types and processors, a stepped trusted clock, a save that counts its writes and a locations
// service that answers one location with the rows the test made.
#pragma once

#include "../location_fixture.hpp"
#include "app/persistence/serialization_service.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/register_types.hpp"
#include "engine/scene/component.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/mission/api/register_mission_types.hpp"
#include "game/mission_view/api/register_mission_view_types.hpp"
#include "game/shell/lives/lives_module.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "ui/screens/screen_manager.hpp"

#include <typeindex>

namespace location_play_test {

// Stands in for the save and writes nothing. It counts the calls of Serialize and remembers
// whether writing is blocked while the game loads.
class CountingSerialization final : public app::ISerializationService {
public:
    const std::string& LocationToLoad() const override { return _location; }
    void SetLocationToLoad(std::string id) override { _location = std::move(id); }
    // Follows a single combination, the loading tag with the write operation, and ignores the
    // rest. The flag is stored inverted: enabling the tag for writing means that writes are no
    // longer blocked.
    void EnableTag(const app::SerializationTag& tag, app::Operation operation, bool enabled) override {
        if (tag == app::SerializationTag::DisableByGameLoading() && operation == app::Operation::Write)
            writesBlocked = !enabled;
    }
    void AddLocation(const std::string&, bool) override {}
    void RemoveLocation(const std::string&) override {}
    std::vector<std::string> ActiveLocationIds() const override { return {}; }
    void Resolve(runtime::di::Container&) override {}
    void Serialize() override { ++serialized; }
    void Deserialize() override {}
    void ResetAllProgress() override {}

    // Starts blocked, so that a test can see the entry into a location lift the block.
    bool writesBlocked = true;
    // Grows with each call of Serialize, whatever writesBlocked says, so it measures the requests
    // to save.
    int serialized = 0;

private:
    std::string _location;
};

/// "Location01" with the test's rows; the current mission follows the game context's index.
class OneLocation final : public game::ILocationsService {
public:
    // Keeps a reference to the context and reads the mission index from it at the time of each
    // call, so the context has to outlive this service.
    explicit OneLocation(game::GameContext& game)
        : _game(game) {}
    bool LevelLoadCompleted() const override { return true; }
    runtime::Event<>& OnAfterLevelLoaded() override { return _loaded; }
    const game::LocationModel* Location() const override { return location; }
    game::LevelType GetLevelType() const override { return game::LevelType::Campaign; }
    // The id and the rows are independent here: after SwitchToLocation this gives the new id,
    // while Location() still gives the rows that the test set.
    const std::string& LocationId() const override { return _id; }
    std::string GetSceneName() const override { return _id; }
    std::optional<std::string> GetActiveLocationId(game::LevelType) const override { return _id; }
    bool IsUnlocked(const app::DbEntityId&) override { return true; }
    /// Names the next location at once, as the game's own does before the way there begins.
    void SwitchToLocation(const std::string& id) override { _id = id; }
    const game::MissionModel* GetCurrentMission() const override {
        // Without this check an empty list would make the upper bound below -1.
        if (!location || location->Missions.empty())
            return nullptr;
        // An index past the end stays on the last mission: with four missions, index 4 gives the
        // one at 3. The size is turned into an int before the subtraction so that the comparison
        // is signed. A negative index is not corrected.
        const int index =
            std::min<int>(CurrentMissionIndex(), static_cast<int>(location->Missions.size()) - 1);
        return location->Missions.at(static_cast<std::size_t>(index));
    }
    void UpdateAvailableLocations() override {}
    // A context without an index counts as being at the first mission.
    int CurrentMissionIndex() const override { return _game.Get<game::CCurrentMissionIndex>(0); }
    bool IsOnInfinityMission() const override { return false; }

    // Not owned. It points into the fixture's configuration and is null until BuildLocation sets
    // it, in which case GetCurrentMission gives null too.
    const game::LocationModel* location = nullptr;

private:
    game::GameContext& _game;
    std::string _id = "Location01";
    runtime::Event<> _loaded;
};

/// A tutorial whose running step ends when the test says so.
class ScriptedTutorial final : public game::ITutorialController {
public:
    bool HasActiveStep() const override { return step.has_value(); }
    bool IsTutorialPassed() const override { return passed; }
    bool IsScreenLocked() const override { return false; }
    // Returns at once when no step is running. The cancellation token is ignored, so the wait ends
    // through EndStep.
    runtime::Task<> WaitForActiveStepFinishedAsync(runtime::CancellationToken) override {
        if (step)
            co_await step->GetTask();
    }
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialObjectAsync(game::TutorialViewName, std::optional<app::DbEntityId>) override {
        co_return engine::Ref<engine::SceneObject>();
    }
    // The filter is not run, just noted as given or not.
    void TryStartTutorial(StepFilter filter) override { starts.push_back(static_cast<bool>(filter)); }
    runtime::Task<> CompleteAllTutorialAsync() override { co_return; }

    void BeginStep() { step.emplace(); }
    // Needs a step begun by BeginStep, because the optional is dereferenced without a check.
    void EndStep() {
        // The source is moved out and the step cleared before the result is set. Code waiting for
        // the step may resume inside SetResult, and it must already find no active step and be
        // free to begin another without destroying the source that is completing.
        auto ending = std::move(*step);
        step.reset();
        ending.SetResult();
    }

    bool passed = true;
    /// One entry per start: whether a filter was given.
    std::vector<bool> starts;
    std::optional<runtime::TaskCompletionSource<>> step;
};

/// A screen of class T that the fake manager puts on its stack.
template <typename T>
class FakeScreen final : public T {
public:
    // The state is constant and the ways back do nothing, so a screen leaves the stack through
    // FakeScreens::HideAsync, not by its own methods.
    ui::ScreenState State() const override { return ui::ScreenState::Visible; }
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::None; }
    void GoBack() override {}
    runtime::Task<> GoBackAsync() override { co_return; }
    runtime::Task<> HideScreenAsync() override { co_return; }
};

/// Shows the registered screens by putting them on the stack; records every show with its arguments.
class FakeScreens final : public ui::IScreenManager {
public:
    const std::vector<ui::ScreenPtr>& Stack() const override { return stack; }
    // Gives null for an empty stack; otherwise the latest screen pushed.
    ui::IUIScreenBase* TopScreen() const override { return stack.empty() ? nullptr : stack.back().get(); }
    void SetCanGoBack(std::function<bool()>) override {}
    void Register(ui::ScreenPtr screen) override { screens.push_back(std::move(screen)); }
    void Unregister(const ui::IUIScreenBase&) override {}
    runtime::Task<> ShowAsync(ui::ScreenType type, std::optional<ui::ArgsType>,
                              std::shared_ptr<ui::IScreenArgs> args) override {
        // Noted before the search for a matching screen, so a request for a type that nobody
        // registered is counted too, though the stack does not change.
        shown.push_back(type.Id());
        // Replaced at each show, also by null, so it belongs to the latest request whatever its
        // type.
        lastArgs = std::move(args);
        // Nothing is checked for being on the stack already: showing a screen twice puts it there
        // twice.
        for (const auto& screen : screens)
            if (type.Matches(*screen))
                stack.push_back(screen);
        co_return;
    }
    runtime::Task<> HideAsync(const ui::ScreenType& type) override {
        // Removes all entries that match, so one hide undoes repeated shows. The history in shown
        // is kept.
        std::erase_if(stack, [&](const ui::ScreenPtr& s) { return type.Matches(*s); });
        co_return;
    }
    // ShowAsync and HideAsync do not raise these two events; they exist so that code can
    // subscribe.
    runtime::Event<ui::IUIScreenBase&>& OnScreenDisplayed() override { return _displayed; }
    runtime::Event<ui::IUIScreenBase&>& OnScreenRemoved() override { return _removed; }
    void Resolve(runtime::di::Container&) override {}
    runtime::FrameScheduler& Frames() const override { return frames; }

    template <typename T>
    int Shows() const {
        // Compares with the type asked for, normally the screen's interface, and not with the
        // class of the fake that was put on the stack.
        return static_cast<int>(std::count(shown.begin(), shown.end(), std::type_index(typeid(T))));
    }

    // Mutable because Frames() is const yet has to hand out a scheduler that the caller can
    // change.
    mutable runtime::FrameScheduler frames;
    std::vector<ui::ScreenPtr> screens;
    std::vector<ui::ScreenPtr> stack;
    std::vector<std::type_index> shown;
    std::shared_ptr<ui::IScreenArgs> lastArgs;

private:
    runtime::Event<ui::IUIScreenBase&> _displayed;
    runtime::Event<ui::IUIScreenBase&> _removed;
};

class LocationPlayTest : public location_test::LocationTest {
protected:
    // The types are registered while the base is being constructed, before this class's members
    // exist. RegisterPlayTypes is static for that reason and must not rely on them.
    LocationPlayTest()
        : LocationTest(&RegisterPlayTypes) {
        container.Bind<game::IGameData>().FromInstance(data);
        container.Bind<engine::ITrustedClock>().FromInstance(clock);
        game::InstallLivesBindings(container);
        // Comes last, when the configuration, the clock and the lives' bindings are already in the
        // container.
        finance->Resolve(container);
    }

    /// Builds the configuration and points the locations service at "Location01".
    void BuildLocation() {
        // The test's rows have to be made before this point, "Location01" among them, since the
        // lookup at the end returns a reference and so needs the row.
        auto player = std::make_shared<game::PlayerModel>();
        // Above the lives that the mission tests hand out, which are 4 at most.
        player->LivesMax = 5;
        app::MemoryCtxBuilder builder({app::DbCollection::Of(bank), app::DbCollection::Of(locationRows),
                                       app::DbCollection::Of(missionRows), app::DbCollection::Of(upgradeRows),
                                       app::DbCollection::Of<game::PlayerModel>({player}),
                                       Empty<game::StationModel>(), Empty<game::StationGroupModel>(),
                                       Empty<game::ItemModel>(), Empty<game::QuestModel>()});
        data.Context = builder.BuildAsync(nullptr).Result();
        // Points into the context built just above. Whoever replaces data.Context has to set this
        // pointer again.
        locations.location = &data.Get<game::LocationModel>(app::DbEntityId("Location01"));
    }

    game::MissionContext& Mission() { return contexts->Mission(); }

    /// The mission's and the lives' types, the engine's and the scene views' (the location's views and
    /// the input-lock overlay among them).
    static void RegisterPlayTypes(runtime::TypeRegistry& registry, runtime::ModuleBuilder& m) {
        game::RegisterMissionTypes(m);
        game::RegisterLivesTypes(m);
        engine::RegisterTypes(registry);
        game::RegisterMissionViewTypes(m);
        // Registered with its base so that a test can add the overlay to a scene object as a
        // component.
        m.Class<game::LockScreenView>("Game.Tutorial.LockScreenView").Base<engine::Behaviour>();
    }

    // Starts at a fixed moment and does not follow the system's time, so deadlines counted from
    // UtcNow() come out the same in each run.
    engine::ManualTrustedClock clock{runtime::DateTime(2024, 5, 1, runtime::DateTimeKind::Utc)};
    CountingSerialization serialization;
    // Game() can be used here because the base class, which it belongs to, is fully constructed
    // before this member.
    OneLocation locations{Game()};
};

} // namespace location_play_test
