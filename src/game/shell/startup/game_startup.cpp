#include "game/shell/startup/game_startup.hpp"

#include "app/assets/asset_label.hpp"
#include "engine/animation/animation_file.hpp"
#include "engine/animation/animator_catalog.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/app/application.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "engine/device/app_lifecycle.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/preferences.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/input/input.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/font_set.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/text_services.hpp"
#include "game/shell/api/game_texts.hpp"
#include "game/shell/quality/quality_config.hpp"
#include "game/shell/sound/music_playlist_config.hpp"
#include "game/shell/startup/client_config_holder.hpp"
#include "game/shell/startup/content_scene_assets.hpp"
#include "game/shell/startup/developer_tools.hpp"
#include "game/shell/startup/root_installer.hpp"
#include "game/shell/startup/ui_module.hpp"
#include "game/shell/states/location_scope.hpp"
#include "runtime/di/container.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "toolkit/pool/object_pool.hpp"

#include <map>

namespace game {

struct GameStartup::Impl {
    /// Every task of this game that no narrower scope owns; it ends before anything else goes.
    runtime::ApplicationTaskScope tasks;
    engine::Application& app;
    engine::FolderFileAccess files;
    engine::AssetSystem assets;
    ContentSceneAssets sceneAssets{assets};
    engine::SceneLoader scenes;
    engine::FontSet fonts;
    engine::Localization texts;
    engine::TextServices text{fonts, &texts};
    engine::SceneRenderer renderer;
    std::unique_ptr<engine::IPreferences> preferences;
    std::optional<std::string> failure;
    std::unique_ptr<runtime::di::Container> container;
    std::unique_ptr<RootInstaller> installer;
    std::pair<runtime::Connection, runtime::Connection> ticks;
    runtime::Connection drawing;
    runtime::Connection pause;
    runtime::Connection languageChanged;
    std::map<std::string, engine::AnimationFile, std::less<>> animationFiles;

    Impl(engine::Application& application, const StartupOptions& options)
        : app(application)
        , files(options.contentFolder)
        , assets(files, "manifest.json")
        , scenes(application.GetWorld(), &sceneAssets, &application.Scheduler())
        , fonts(engine::FontSet::Load(engine::FontFiles::FindSystem()))
        , renderer(application.Renderer())
        , preferences(MakePreferences(options.dataFolder)) {
        RegisterAtlasLoader(assets);
        app::RegisterAssetLoaders(assets);
        RegisterQualityConfigLoader(assets);
        RegisterClientConfigLoader(assets);
        RegisterUIGlobalsLoader(assets);
        RegisterSoundLoaders(assets, app.Audio());
        GameTexts::Load(texts, assets, *preferences, engine::PreferredLanguageCodes());
        languageChanged = texts.LanguageChanged.Subscribe(
            [this](const std::string&) { GameTexts::StoreLanguage(texts, *preferences); });
        engine::World& world = app.GetWorld();
        // Inline pictures of rich texts: the currencies and the video sign of video prices by their
        // short names, others as "atlas/name".
        text.spriteLookup = [this](std::string_view name) {
            const std::string_view key = name == "soft"   ? "ui/coin"
                                         : name == "hard" ? "ui/gem"
                                         : name == "ads"  ? "icons/Icon_Video"
                                                          : name;
            return std::static_pointer_cast<const engine::Sprite>(sceneAssets.ResolveSprite(key));
        };
        text.Install(world);
        // Animation keys swap sprites by "atlas/name"; animators named in scene files find their
        // controllers among the content's animation files ("anim/<name>"), timelines their clips as
        // "<name>/<clip>".
        world.Extension<engine::SpriteCatalog>().find = [this](std::string_view name) {
            return std::static_pointer_cast<const engine::Sprite>(sceneAssets.ResolveSprite(name));
        };
        world.Extension<engine::AnimatorCatalog>().find = [this](std::string_view name) {
            return AnimationFileNamed(name).controller;
        };
        world.Extension<engine::AnimatorCatalog>().findClip =
            [this](std::string_view name) -> std::shared_ptr<const engine::AnimationClip> {
            const auto slash = name.rfind('/');
            if (slash == std::string_view::npos)
                return nullptr;
            const std::string_view clipName = name.substr(slash + 1);
            for (const auto& clip : AnimationFileNamed(name.substr(0, slash)).clips)
                if (clip->name == clipName)
                    return clip;
            return nullptr;
        };
        // Taps reach the interface through one event system that lives as long as the application.
        engine::SceneObject& events = world.CreateObject("EventSystem");
        events.AddComponent<engine::EventSystem>().SetInputSource(&app.GetInput());
        world.DontDestroyOnLoad(events);
        drawing = app.AddDrawHook([this](engine::Renderer2D&) {
            renderer.Render(app.GetWorld(), app.GetWindow().SizeInPixels().ToFloat());
        });

        ClientConfig config = LoadClientConfig(assets);
        auto entry = sceneAssets.ResolveTemplate(config.InitializeSceneName);
        if (!entry)
            throw runtime::KeyNotFoundException("No scene '" + config.InitializeSceneName + "' in " +
                                                options.contentFolder);
        engine::Scene& scene = world.CreateScene(config.InitializeSceneName);
        world.SetActiveScene(scene);
        scenes.Load(*entry, &scene);

        StartupServices services{app,
                                 scenes,
                                 assets,
                                 files,
                                 *preferences,
                                 texts,
                                 options.dataFolder,
                                 options.verbose,
                                 [this](const std::string& state, std::exception_ptr error) {
                                     Fail("start-up failed in " + state + ": " + runtime::MessageOf(error));
                                 },
                                 options.deviceClock,
                                 options.steadyClock,
                                 options.developer};
        installer = std::make_unique<RootInstaller>(std::move(services), std::move(config));
        container = std::make_unique<runtime::di::Container>();
        container->Bind<runtime::ApplicationTaskScope>().FromInstance(tasks);
        installer->InstallBindings(*container);
        container->Finish();
        OpenDeveloperConsoleWindow(*container, app, scenes);
        ticks = app.AttachContainer(*container);
        pause = app.Lifecycle().PauseChanged.Subscribe([this](bool paused) {
            installer->OnApplicationPause(paused);
            if (paused)
                StorePreferences();
        });
    }

    /// The animation file "anim/<name>", read once; empty when there is none.
    const engine::AnimationFile& AnimationFileNamed(std::string_view name) {
        if (auto known = animationFiles.find(name); known != animationFiles.end())
            return known->second;
        const std::string address = "anim/" + std::string(name);
        engine::AnimationFile file;
        if (assets.LoadsAs<engine::TextAsset>(address)) {
            auto text = assets.Load<engine::TextAsset>(address);
            file = engine::ParseAnimationFile(text.asset->text, address + ".anim.json");
            assets.Release(text.handle);
        }
        return animationFiles.emplace(std::string(name), std::move(file)).first->second;
    }

    /// The device preferences live in the data folder, so the trusted clock's last time and the chosen
    /// quality level survive a restart; without a data folder they stay in memory.
    static std::unique_ptr<engine::IPreferences> MakePreferences(const std::string& dataFolder) {
        if (dataFolder.empty())
            return std::make_unique<engine::MemoryPreferences>();
        return std::make_unique<engine::JsonFilePreferences>(dataFolder + "/preferences.json");
    }

    /// A pause may be the last thing the process does: keep the clock's time and the preferences.
    void StorePreferences() {
        if (auto clock = container->TryResolve<engine::TrustedClock>())
            clock->Store();
        if (!preferences->Save())
            runtime::Log::Warning("[Startup] Could not save the preferences");
    }

    ~Impl() {
        ticks = {};
        pause = {};
        // The game's own tasks end first, wherever they wait (the next frame, a window, a purchase), while
        // every service they might resume into still lives; the frame scheduler that would otherwise end
        // their waits goes only with the engine, after all of this.
        tasks.Cancel();
        // The loaded location ends next, as leaving it would: its tasks are cancelled while the systems
        // and views they resume into still live.
        if (container)
            if (auto location = container->TryResolve<LocationScope>())
                location->Close();
        // The scene objects go next, while the services that wait on them still live.
        app.GetWorld().DestroyAllNow();
        if (container)
            container->Dispose();
        container.reset();
        drawing = {};
        sceneAssets.Release();
        text.ReleaseTextures();
    }

    void Fail(std::string line) {
        if (failure)
            return;
        runtime::Log::Error(line);
        failure = std::move(line);
        app.Quit();
    }
};

GameStartup::GameStartup(engine::Application& app, StartupOptions options)
    : _impl(std::make_unique<Impl>(app, options)) {}

GameStartup::~GameStartup() {
    _impl.reset();
    // The object pool is bound lazily to this game's world; the next game in this process binds anew.
    toolkit::ObjectPool::Unbind();
}

const std::optional<std::string>& GameStartup::Failure() const {
    return _impl->failure;
}

runtime::di::Container& GameStartup::Container() const {
    return *_impl->container;
}

} // namespace game
