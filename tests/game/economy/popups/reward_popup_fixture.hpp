// The reward popup off screen: the game's built content (the popup's templates, the kit and icon
// atlases, the English and Russian texts), a screen manager, a container binding what the popup
// needs, and a finance processor whose labels the test decides. Taps go through the host's input.
#pragma once

#include "app/assets/asset_label.hpp"
#include "app/assets/asset_provider.hpp"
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
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/reward_notice.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/popups/get_rewards_mediator.hpp"
#include "game/economy/popups/get_rewards_screen.hpp"
#include "game/economy/popups/get_rewards_view.hpp"
#include "game/economy/popups/reward_info_presenter.hpp"
#include "game/economy/popups/reward_popups_module.hpp"
#include "game/economy/popups/rewards_single_item_widget.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/shell/startup/content_scene_assets.hpp"
#include "main/catalogue.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "runtime/types/type_registry.hpp"
#include "test_paths.hpp"
#include "toolkit/pool/object_pool.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace game::testing {

/// Labels by the test's function; payments and grants are not used by the popup.
class LabelFinance final : public IFinanceProcessor {
public:
    // A test may replace this, for instance with a function whose task stays pending. By default
    // soft and hard amounts are cut to whole numbers, so 1200 gives "1200" and 2.5 gives "2";
    // other rewards, such as the lives in Pack(), give "1h".
    std::function<runtime::Task<std::string>(const IReward&)> label = [](const IReward& r) {
        if (const auto* soft = dynamic_cast<const SoftCurrencyReward*>(&r))
            return runtime::Task<std::string>::FromResult(
                std::to_string(static_cast<long long>(soft->Amount)));
        if (const auto* hard = dynamic_cast<const HardCurrencyReward*>(&r))
            return runtime::Task<std::string>::FromResult(
                std::to_string(static_cast<long long>(hard->Amount)));
        return runtime::Task<std::string>::FromResult(std::string("1h"));
    };

    void Resolve(runtime::di::Container&) override {}
    void Unregister(const IPriceProcessor&) override {}
    void Unregister(const IRewardProcessor&) override {}
    bool IsPurchaseProcessing() const override { return false; }
    bool IsEnough(const IPrice&) override { return false; }
    // Returns an empty subscription and never calls the listener, not even with an initial value.
    EnoughSubscription SubscribeEnoughChanged(std::shared_ptr<IPrice>, EnoughChanged) override { return {}; }
    void UnsubscribeEnoughChanged(const IPrice*, EnoughSubscription) override {}
    runtime::Task<> ProcessAsync(std::shared_ptr<IPrice>) override {
        return runtime::Task<>::CompletedTask();
    }
    runtime::Task<> ProcessAsync(std::shared_ptr<IReward>, RewardViewData) override {
        return runtime::Task<>::CompletedTask();
    }
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<IPrice>, LabelOptions) override {
        return runtime::Task<std::string>::FromResult(std::string());
    }
    // The options are stored before the label function runs, so they can be read even while the
    // label is pending. The reward is dereferenced and must not be null.
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<IReward> reward, LabelOptions options) override {
        lastOptions = options;
        return label(*reward);
    }
    LabelOptions lastOptions = LabelOptions::Default;
};

/// The content's sprites, or a load held back until the test lets it go.
class HoldingAssets final : public app::IAssetProvider {
public:
    // Holds a reference only, so the real provider has to exist for as long as loads are passed on
    // to it.
    explicit HoldingAssets(app::IAssetProvider& real)
        : _real(real) {}
    // Looked at when a sprite load starts. Clearing it lets later loads through but does not
    // finish those already held; each of these waits for its own entry in `held`.
    bool hold = false;
    // One source per held load, in the order of the requests. Its indexes match those of `keys`
    // only if holding was on from the first load.
    std::vector<runtime::TaskCompletionSource<std::shared_ptr<engine::Sprite>>> held;
    // Every sprite key asked for, held or passed on, with repeats kept.
    std::vector<std::string> keys;

    runtime::Task<> PreloadAsync(std::vector<std::string> k) override {
        return _real.PreloadAsync(std::move(k));
    }
    void Unload(std::string_view category) override { _real.Unload(category); }
    // The wrapped provider belongs to the fixture, so disposing the wrapper leaves it running.
    void Dispose() override {}

protected:
    // Only sprite loads are served. Any other kind throws at the call itself, so an unexpected
    // request shows up instead of hanging.
    runtime::Task<std::shared_ptr<void>> LoadOneAsync(std::string, std::string, TypedLoad) override {
        throw runtime::NotSupportedException("not in these tests");
    }
    runtime::Task<std::vector<std::shared_ptr<void>>> LoadLabelAsync(app::AssetLabel, std::string,
                                                                     TypedLoad) override {
        throw runtime::NotSupportedException("not in these tests");
    }
    runtime::Task<std::shared_ptr<engine::Sprite>> LoadSpriteAsync(std::string key,
                                                                   std::string category) override {
        // Copied here first, because the key is moved away when the load is passed on below.
        keys.push_back(key);
        if (hold) {
            // The new source is the last entry, so the task returned belongs to this request and
            // stays pending until the test completes it.
            held.emplace_back();
            return held.back().GetTask();
        }
        return _real.LoadAsync<engine::Sprite>(std::move(key), std::move(category));
    }

private:
    app::IAssetProvider& _real;
};

class RecordingInfo final : public IRewardInfoPresenter {
public:
    // Nothing is displayed; the rewards are kept in the order in which their info was asked for.
    void ShowForReward(std::shared_ptr<IReward> reward) override { shown.push_back(std::move(reward)); }
    std::vector<std::shared_ptr<IReward>> shown;
};

class RewardPopupTest : public ::testing::Test {
protected:
    RewardPopupTest() {
        // The current registry is static while this one belongs to a single test, so two of these
        // fixtures must not be alive at once.
        runtime::TypeRegistry::SetCurrent(&_registry);
        petal::RegisterAllTypes(_registry);
    }
    // Takes things down by hand, users before what they use, with the host last. It also runs when
    // SetUp was skipped, when most of these pointers are still null.
    ~RewardPopupTest() override {
        if (_host && screens) { // as a location's end does: the popup leaves before its services
            (void)ui::ScreenManagerExtensions::HideAllScreensAsync<GetRewardsScreen>(*screens);
            // The hide task is not kept, so the host is stepped to let the hiding run while the
            // container and the screen manager still exist.
            _host->Step(30);
        }
        _container.reset();
        screens.reset();
        toolkit::ObjectPool::Unbind();
        // The draw hook dereferences _renderer on each frame, so it is disconnected before the
        // renderer is destroyed.
        _draw.Disconnect();
        _input.Disconnect();
        _renderer.reset();
        _text.reset();
        if (_sceneAssets)
            _sceneAssets->Release();
        // The scene assets were built on _assets, so they are released and destroyed before it.
        _sceneAssets.reset();
        _loader.reset();
        _provider.reset();
        _assets.reset();
        _files.reset();
        _host.reset();
        // _registry is a member and dies right after this body, so the static pointer to it has to
        // be cleared here.
        runtime::TypeRegistry::SetCurrent(nullptr);
    }

    void SetUp() override {
        try {
            _host =
                std::make_unique<engine::HeadlessHost>(engine::HeadlessOptions{.width = 1280, .height = 720});
        } catch (const std::exception& e) {
            // A machine on which the host cannot start skips the test instead of failing it. This
            // returns from SetUp, so everything created below stays null.
            GTEST_SKIP() << e.what();
        }
        engine::World& world = _host->GetWorld();
        _files = std::make_unique<engine::FolderFileAccess>(PETAL_GAME_CONTENT);
        _assets = std::make_unique<engine::AssetSystem>(*_files, "manifest.json");
        // Both sets of loaders are registered before the scene, the provider or the texts load
        // anything through _assets.
        RegisterAtlasLoader(*_assets);
        app::RegisterAssetLoaders(*_assets);
        _sceneAssets = std::make_unique<ContentSceneAssets>(*_assets);
        _loader = std::make_unique<engine::SceneLoader>(world, _sceneAssets.get());
        _provider = std::make_unique<app::LabeledAssetProvider>(*_assets);
        auto init = _provider->InitializeAsync();
        // Initialization finishes only as the host is stepped, so it is driven here with a limit
        // of 60. Result() then rethrows a failure that would otherwise be lost.
        _host->StepUntil([&] { return init.IsCompleted(); }, 60);
        init.Result();
        // The popup is given this wrapper, not the real provider, so a test can see and hold its
        // sprite loads.
        holding = std::make_unique<HoldingAssets>(*_provider);

        texts = std::make_shared<engine::Localization>();
        texts->AddLanguage("English", TextOf("texts/en"), "texts/en.json");
        texts->AddLanguage("Russian", TextOf("texts/ru"), "texts/ru.json");
        // The fonts are those found on the machine, so text sizes may differ from one machine to
        // another.
        _fonts = std::make_unique<engine::FontSet>(engine::FontSet::Load(engine::FontFiles::FindSystem()));
        _text = std::make_unique<engine::TextServices>(*_fonts, texts.get());
        _text->Install(world);
        _renderer = std::make_unique<engine::SceneRenderer>(_host->App().Renderer());
        // The hook captures `this` and draws at 1280 by 720, the size also given to the host and
        // the canvas; all three have to change together.
        _draw = _host->App().AddDrawHook([this](engine::Renderer2D&) {
            _renderer->Render(_host->GetWorld(), {1280, 720}, nullptr, engine::Color{0.94f, 0.89f, 0.81f, 1});
        });

        auto& root = world.CreateUIObject("UiRoot");
        root.AddComponent<engine::Canvas>().FitToScreen({1280, 720});
        // The raycaster here and the event system below, which reads the host's input, are both
        // needed for a tap to reach a widget.
        root.AddComponent<engine::GraphicRaycaster>();
        auto& events = world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        events.SetInputSource(&_host->App().GetInput());
        // The popup is created under the root that carries the canvas and raycaster, so it is laid
        // out and hit through them.
        _loader->Instantiate("ui/get_rewards", &root.GetTransform());
        _host->Step();

        screens = std::make_unique<ui::ScreenManager>(_host->App().Scheduler(), _host->App().GetInput());
        _container = std::make_unique<runtime::di::Container>();
        auto& c = *_container;
        c.Bind<engine::World>().FromInstance(world);
        c.Bind<engine::Localization>().FromInstance(texts);
        c.Bind<app::IAssetProvider>().FromInstance(*holding);
        // `finance` and `info` are plain members of the fixture, so a test can change the label
        // function or read the recorded rewards after the container is built.
        c.Bind<IFinanceProcessor>().FromInstance(finance);
        c.Bind<ui::IScreenManager>().FromInstance(*screens);
        c.Bind<IRewardInfoPresenter>().FromInstance(info);
        InstallRewardPopupBindings(c);
        // The bindings must be complete before anything is resolved. The screen manager is both
        // bound in the container and supplied from it, so its Resolve comes last.
        c.Finish();
        screens->Resolve(c);
    }

    std::string TextOf(std::string_view address) {
        auto loaded = _assets->Load<engine::TextAsset>(address);
        // The text is copied before the handle is released, because the asset may not outlive it.
        std::string text = loaded.asset->text;
        _assets->Release(loaded.handle);
        return text;
    }

    engine::HeadlessHost& Host() { return *_host; }
    // This and the accessors below look the object up in the container on each call, so they work
    // only after SetUp has run to its end.
    IRewardPopupPresenter& Presenter() { return *_container->Resolve<IRewardPopupPresenter>(); }
    GetRewardsMediator& Mediator() { return *_container->Resolve<GetRewardsMediator>(); }
    GetRewardsView& View() { return *_container->Resolve<GetRewardsView>(); }
    bool Shown() { return View().IsVisible(); }

    // Covers each branch of the default label function: the parts read "1200", "50" and "1h".
    static std::shared_ptr<IReward> Pack() {
        return std::make_shared<PackReward>(std::vector<std::shared_ptr<IReward>>{
            std::make_shared<SoftCurrencyReward>(1200), std::make_shared<HardCurrencyReward>(50),
            std::make_shared<PlayerInfinityLivesReward>(3600.0f, "Icon_Lives_Infinity")});
    }

    runtime::TypeRegistry _registry;
    std::unique_ptr<engine::HeadlessHost> _host;
    std::unique_ptr<engine::FolderFileAccess> _files;
    std::unique_ptr<engine::AssetSystem> _assets;
    std::unique_ptr<ContentSceneAssets> _sceneAssets;
    std::unique_ptr<engine::SceneLoader> _loader;
    std::unique_ptr<app::LabeledAssetProvider> _provider;
    std::unique_ptr<HoldingAssets> holding;
    std::shared_ptr<engine::Localization> texts;
    std::unique_ptr<engine::FontSet> _fonts;
    std::unique_ptr<engine::TextServices> _text;
    std::unique_ptr<engine::SceneRenderer> _renderer;
    runtime::Connection _draw;
    runtime::Connection _input;
    LabelFinance finance;
    RecordingInfo info;
    std::unique_ptr<ui::ScreenManager> screens;
    std::unique_ptr<runtime::di::Container> _container;
};

} // namespace game::testing
