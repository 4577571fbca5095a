// The mission windows off screen: the game's built content (the windows' templates, the kit and icon
// atlases, the English and Russian texts), the four contexts, a screen manager and a container with
// the windows' bindings over stand-ins of the mission, the configuration and the economy. Goals and
// boosters are what each test puts in. Taps go through the host's input.
#pragma once

#include "../../location/one_location_service.hpp"
#include "app/assets/asset_label.hpp"
#include "app/assets/asset_provider.hpp"
#include "app/configdb/db_collection.hpp"
#include "engine/app/headless_host.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "engine/input/input.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/font_set.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic_raycaster.hpp"
#include "engine/widgets/text_services.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/mission/api/mission_booster_controller.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/mission_view/screens/mission_screen_services.hpp"
#include "game/mission_view/screens/mission_screens_module.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/sound_effects.hpp"
#include "game/shell/api/sound_service.hpp"
#include "game/shell/startup/content_scene_assets.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "main/catalogue.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "runtime/types/type_registry.hpp"
#include "toolkit/pool/object_pool.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testing {

/// Tables by class: what a test puts in, an empty table for anything else.
template <typename Base>
class Tables : public Base {
public:
    // Files the rows under exactly T, replacing an earlier table of that type and ending
    // references All gave to it. The type is looked up in the current registry, which the
    // fixture's constructor sets.
    template <typename T>
    void Put(std::vector<std::shared_ptr<app::IDbEntity>> rows) {
        const auto& type = runtime::TypeRegistry::Current().Get<T>();
        _tables.insert_or_assign(&type, std::make_unique<app::DbCollection>(type, std::move(rows)));
    }
    // A type nobody has put gets an empty table on first request, kept from then on. The caller
    // always has a valid reference, and a map does not move its entries, so adding other types
    // leaves it valid.
    const app::IDbCollection& All(const runtime::TypeInfo& type) const override {
        auto it = _tables.find(&type);
        if (it == _tables.end())
            it = _tables
                     .emplace(&type, std::make_unique<app::DbCollection>(
                                         type, std::vector<std::shared_ptr<app::IDbEntity>>{}))
                     .first;
        return *it->second;
    }
    // Includes the empty tables that All has made along the way. The order follows the addresses
    // of the type infos, so nothing should depend on it.
    std::vector<const app::IDbCollection*> AllTables() const override {
        std::vector<const app::IDbCollection*> all;
        for (const auto& [type, table] : _tables)
            all.push_back(table.get());
        return all;
    }

private:
    // Mutable because the const All may add an empty table. Keys are addresses, so the registry's
    // type infos must outlive the tables; the fixture declares its registry first for a later
    // destruction.
    mutable std::map<const runtime::TypeInfo*, std::unique_ptr<app::DbCollection>> _tables;
};

// Reports itself as built from the start, so code that asks does not have to wait for a build.
class FakeGameData final : public Tables<IGameData> {
public:
    bool IsBuilt() const override { return true; }
};

// Counts as initialized whether or not InitializeAsync was called, and Shutdown keeps the tables.
// The mission's data is just what PutGoals has filed.
class FakeMissionData final : public Tables<IMissionData> {
public:
    runtime::Task<> InitializeAsync(std::shared_ptr<MissionRuntimeModel>) override {
        return runtime::Task<>::CompletedTask();
    }
    void Shutdown() override {}
    bool IsInitialized() const override { return true; }
};

/// A goal whose values the test sets; `Report` raises its progress.
class FakeQuest final : public IQuest {
public:
    // Sets the starting progress without raising an event; listeners hear only of values given to
    // Report.
    FakeQuest(std::string id, QuestViewType kind, float max, float current = 0, std::string desc = "")
        : id(std::move(id))
        , kind(kind)
        , max(max)
        , current(current)
        , desc(std::move(desc)) {}
    app::DbEntityId Id() const override { return app::DbEntityId(id); }
    const app::DbEntityId& MissionId() const override { return mission; }
    QuestViewType QuestView() const override { return kind; }
    const std::shared_ptr<IReward>& Reward() const override { return reward; }
    float Current() const override { return current; }
    float Max() const override { return max; }
    // A target of zero gives 0 instead of a division by zero. The share is not limited to 1: 150
    // of 300 is 0.5, and 12 of 10 would be 1.2.
    float Progress() const override { return max > 0 ? current / max : 0; }
    // Stays false even when the current value reaches the target. A test that needs a completion
    // has to raise the completed event itself.
    bool IsCompleted() const override { return false; }
    // Decided by the target alone, so a goal of 1 is a one-item goal and a goal of 10 is not.
    bool IsOneItemTarget() const override { return max <= 1; }
    // The fraction is cut off, so a target of 12.9 would read 12.
    std::string GetTargetValue() const override { return std::to_string(static_cast<int>(max)); }
    void SetIncomplete() override {}
    runtime::Event<IQuest&>& OnProgress() override { return progress; }
    runtime::Event<IQuest&>& OnCompleted() override { return completed; }
    // The id serves as title, which keeps titles independent of the language.
    std::string Title(const engine::Localization&) const override { return id; }
    /// A text starting with "Quest/" is a term whose {0} is the target.
    std::string Description(const engine::Localization& texts) const override {
        // The target is passed twice: as the count that picks the form of the words, and as a
        // whole number to fill the placeholder. Other descriptions, the empty one included, come
        // back unchanged.
        return desc.starts_with("Quest/") ? texts.GetCounted(desc, max, static_cast<int>(max)) : desc;
    }
    std::optional<std::type_index> TriggerType() const override { return std::nullopt; }
    runtime::Task<> Initialize(MissionContext&, GameContext&) override {
        return runtime::Task<>::CompletedTask();
    }
    void Dispose() override {}

    // Stores the value before raising, so listeners that read Current already see the new one.
    // Lower values are accepted as well, as a time limit needs when it runs from 120 down to 65.
    void Report(float value) {
        current = value;
        progress.Raise(*this);
    }

    std::string id;
    QuestViewType kind;
    float max;
    float current;
    std::string desc;
    app::DbEntityId mission{"m1"};
    // Stays null unless a test sets it, so Reward gives a reference to an empty pointer.
    std::shared_ptr<IReward> reward;
    runtime::Event<IQuest&> progress;
    runtime::Event<IQuest&> completed;
};

// One flag answers both questions, display and purchase. It is public so that a test can change
// the answer while the display is already showing.
class AllowFilter final : public IViewFilter {
public:
    explicit AllowFilter(bool allow)
        : allow(allow) {}
    bool CanDisplay(const ViewFilterCtx&) const override { return allow; }
    bool CanPurchase(const ViewFilterCtx&) const override { return allow; }
    bool allow;
};

// Records which boosters were asked for, in order, and does nothing else. No stock is spent and no
// booster starts, so a test that needs a running one creates its entity itself.
class FakeBoosters final : public IMissionBoosterController {
public:
    runtime::Task<> UseBoosterAsync(GameResourceId id) override {
        used.push_back(id.ToString());
        return runtime::Task<>::CompletedTask();
    }
    std::vector<std::string> used;
};

// Counts the requests to fail the mission; the mission's state stays as it was.
class FakeFail final : public IMissionFailController {
public:
    runtime::Task<> FailMissionAsync() override {
        ++fails;
        return runtime::Task<>::CompletedTask();
    }
    int fails = 0;
};

// Only the hiding of clues is counted; showing a tap or a swipe leaves no trace.
class FakeClues final : public IContextClueController {
public:
    void ShowTap(engine::Vector2) override {}
    void ShowSwipe(engine::Vector2) override {}
    void HideClue() override { ++hidden; }
    int hidden = 0;
};

/// The named effects asked for, in order.
class FakeEffects final : public ISoundEffects {
public:
    // Each name is copied into a string, because the view's characters may be gone by the time a
    // test reads the list. The second argument is dropped.
    void Play(std::string_view name, float) override { played.emplace_back(name); }
    std::vector<std::string> played;
};

// Keeps the two volumes and plays nothing. They start apart, sound at 1 and music at 0, so a
// window that mixes them up shows it.
class FakeSound final : public ISoundService {
public:
    float SoundVolume() override { return sound; }
    void SetSoundVolume(float v) override { sound = v; }
    float MusicVolume() override { return music; }
    void SetMusicVolume(float v) override { music = v; }
    void PlaySoundFx(const engine::AudioClip*, float, float) override {}
    void PlayMusic(std::string_view) override {}
    void Vibrate() override {}
    float sound = 1;
    float music = 0;
};

/// Only what the win window asks: whether the video is there, and its changes.
class VideoFinance final : public IFinanceProcessor {
public:
    void Resolve(runtime::di::Container&) override {}
    void Unregister(const IPriceProcessor&) override {}
    void Unregister(const IRewardProcessor&) override {}
    bool IsPurchaseProcessing() const override { return false; }
    // The answer is the same for every price; a test switches it through videoReady.
    bool IsEnough(const IPrice&) override { return videoReady; }
    // Changing videoReady calls nobody: the test has to call the stored listeners itself. The
    // subscription's number is the length of the list after adding, so the first one is 1 and the
    // number less one is its index.
    EnoughSubscription SubscribeEnoughChanged(std::shared_ptr<IPrice>, EnoughChanged action) override {
        listeners.push_back(std::move(action));
        return EnoughSubscription{static_cast<std::uint64_t>(listeners.size())};
    }
    // Counts the call but leaves the listener in the list, so the numbers already given keep
    // matching their indexes.
    void UnsubscribeEnoughChanged(const IPrice*, EnoughSubscription) override { ++unsubscribed; }
    // Finishes at once, and nothing is paid or granted.
    runtime::Task<> ProcessAsync(std::shared_ptr<IPrice>) override {
        return runtime::Task<>::CompletedTask();
    }
    runtime::Task<> ProcessAsync(std::shared_ptr<IReward>, RewardViewData) override {
        return runtime::Task<>::CompletedTask();
    }
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<IPrice>, LabelOptions) override {
        // The label is the same for every price, whatever the options.
        return runtime::Task<std::string>::FromResult(priceLabel);
    }
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<IReward>, LabelOptions) override {
        return runtime::Task<std::string>::FromResult(std::string());
    }
    bool videoReady = true;
    std::string priceLabel; ///< what every price reads as
    std::vector<EnoughChanged> listeners;
    int unsubscribed = 0;
};

/// Videos that end when the test says.
class VideoPurchases final : public IPurchaseTracker {
public:
    // The callback is dropped and the connection is empty, so subscribers here are not told of any
    // purchase.
    runtime::Connection SubscribeCompletedPriceProcessing(CompletedPriceProcessing) override { return {}; }
    runtime::Connection SubscribeCompletedBankItemProcessing(CompletedBankItemProcessing) override {
        return {};
    }
    runtime::Task<> ProcessBankItemAsync(const BankItemModel*, RewardViewData) override {
        return runtime::Task<>::CompletedTask();
    }
    runtime::Task<> ProcessPaidBankItemAsync(const BankItemModel*, RewardViewData,
                                             std::function<void()>) override {
        return runtime::Task<>::CompletedTask();
    }
    // Gives back a task that stays open until the test completes the matching source. Placement
    // and source are added together, so videos[i] belongs to placements[i].
    runtime::Task<> ProcessAsync(std::shared_ptr<IPrice>, PricePlacementId placement) override {
        placements.push_back(placement.ToString());
        videos.emplace_back();
        return videos.back().GetTask();
    }
    std::vector<std::string> placements;
    std::vector<runtime::TaskCompletionSource<>> videos;
};

// The base of the window tests. A test calls Start, puts its boosters and goals, calls Finish and
// then shows a window through the screen manager. The accessors dereference without checks: the
// contexts and host exist after Start, the container after Finish.
class MissionScreensTest : public ::testing::Test {
protected:
    MissionScreensTest() {
        // Set before any other step, since the tables look their types up in the current registry
        // as soon as a test puts rows.
        runtime::TypeRegistry::SetCurrent(&_registry);
        petal::RegisterAllTypes(_registry);
    }
    ~MissionScreensTest() override;

    /// Builds everything on a screen of that size; false when there is no off-screen driver.
    bool Start(int width = 1280, int height = 720);
    // Makes the screen manager and the container over what Start built; windows can be shown and
    // services resolved only after it.
    void Finish();

    std::string TextOf(std::string_view address);
    engine::HeadlessHost& Host() { return *_host; }
    runtime::di::Container& Container() { return *_container; }
    template <typename T>
    T& Get() {
        // Resolves from the same container as the windows, so a test sees the instance that is on
        // screen and not a copy.
        return *_container->Resolve<T>();
    }
    /// Saves a picture of the screen to build/<preset>/kit/<name>.png.
    void Shoot(const std::string& name);
    GameContext& Game() { return contexts->Game(); }
    MissionContext& Mission() { return contexts->Mission(); }
    VisualContext& Visual() { return contexts->Visual(); }

    /// Three in-mission boosters (orders, patience, speed) and one before-mission booster.
    void PutBoosters(bool displayable = true);
    // Only makes the goal. It reaches the windows once it is handed to PutGoals, and the test
    // keeps the pointer to report progress.
    std::shared_ptr<FakeQuest> Goal(std::string id, QuestViewType kind, float max, float current = 0,
                                    std::string desc = "");
    void PutGoals(std::vector<std::shared_ptr<FakeQuest>> goals);

    // Declared first and therefore destroyed last, after the members that refer to its types.
    runtime::TypeRegistry _registry;
    std::unique_ptr<engine::HeadlessHost> _host;
    std::unique_ptr<engine::FolderFileAccess> _files;
    std::unique_ptr<engine::AssetSystem> _assets;
    std::unique_ptr<ContentSceneAssets> _sceneAssets;
    std::unique_ptr<engine::SceneLoader> _loader;
    std::unique_ptr<app::LabeledAssetProvider> _provider;
    std::shared_ptr<engine::Localization> texts;
    std::unique_ptr<engine::FontSet> _fonts;
    std::unique_ptr<engine::TextServices> _text;
    std::unique_ptr<engine::SceneRenderer> _renderer;
    runtime::Connection _draw;
    runtime::Connection _tick;
    std::unique_ptr<EcsContexts> contexts;
    // The same objects as in the table, so a test can change a model or its filters and the
    // display works with the change.
    std::vector<std::shared_ptr<BoosterModel>> boosters;
    // The fakes are plain members bound by reference. They outlive the container, which the
    // destructor resets in its body, before members are destroyed.
    FakeGameData gameData;
    FakeMissionData missionData;
    FakeBoosters boosterUse;
    FakeFail fail;
    FakeClues clues;
    FakeSound sound;
    FakeEffects effects;
    VideoFinance finance;
    VideoPurchases purchases;
    OneLocationService locations;
    std::unique_ptr<ui::ScreenManager> screens;
    std::unique_ptr<runtime::di::Container> _container;
    // The canvas is fitted to this size and the draw hook renders with it, so both always agree;
    // Start sets it before either is made.
    engine::Vector2 _size{1280, 720};
};

} // namespace game::testing
