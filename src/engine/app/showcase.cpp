/*
 * Builds a demonstration scene from a content folder and runs its buttons. The Showcase
 * constructor registers types, prepares texts, sprites and text services, loads the scene, then
 * finds the controller in it and fills in the figure, photo and burst from code. From there
 * ShowcaseController reacts to button events, with its Ref fields naming the scene objects it
 * works on. The Impl owns the services that the loaded objects use, so the destructor takes the
 * scene down before it.
 */
#include "engine/app/showcase.hpp"

#include "engine/animation/animated_figure.hpp"
#include "engine/animation/animation_file.hpp"
#include "engine/app/application.hpp"
#include "engine/app/scene_assets.hpp"
#include "engine/app/scene_view.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/register_types.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/sprite_catalog.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/font_set.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/animated_view.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/raw_image.hpp"
#include "engine/widgets/text_services.hpp"
#include "engine/widgets/toggle.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"

#include <SDL.h>

namespace engine {

namespace {

constexpr const char* English = "English";
constexpr const char* Russian = "Russian";

// Null when the world has no text services or those have no localization; callers must check.
Localization* TextsOf(const World& world) {
    TextServices* services = TextServices::Find(world);
    return services ? services->GetLocalization() : nullptr;
}

} // namespace

void ShowcaseController::Start() {
    // Subscribes a member function to a button, skipping references the scene left empty, so a
    // scene may omit any of these buttons.
    auto on = [this](const Ref<Button>& button, void (ShowcaseController::*action)()) {
        if (button)
            _connections.push_back(button->onClick.Subscribe([this, action] { (this->*action)(); }));
    };
    on(_language, &ShowcaseController::SwitchLanguage);
    on(_burstButton, &ShowcaseController::Burst);
    on(_popupButton, &ShowcaseController::ShowPopup);
    on(_closeButton, &ShowcaseController::HidePopup);
    on(_cheerButton, &ShowcaseController::SwitchFigure);
    if (_music)
        _connections.push_back(_music->onValueChanged.Subscribe(
            [](bool on) { runtime::Log::Info(std::string("[Showcase] Music ") + (on ? "on" : "off")); }));
    if (_popup)
        // A hidden popup leaves the screen, so it neither draws nor catches taps.
        _connections.push_back(_popup->ProgressChanged.Subscribe([this](float progress) {
            // Progress at zero is not enough by itself: the state must be Hidden too, so a popup
            // at zero in another state stays active.
            if (progress <= 0 && _popup->State() == ViewState::Hidden)
                _popup->Owner().SetActive(false);
        }));
}

void ShowcaseController::ShowPopup() {
    if (!_popup)
        return;
    // The popup's object was switched off when it last finished hiding, so it must be active again
    // before Show can play on it.
    _popup->Owner().SetActive(true);
    _popup->Show();
    if (_window)
        _window->Show();
    runtime::Log::Info("[Showcase] Popup shown");
}

void ShowcaseController::HidePopup() {
    if (!_popup)
        return;
    // This only starts the hiding. The object stays active until the progress handler set up in
    // Start sees it hidden.
    _popup->Hide();
    if (_window)
        _window->Hide();
    runtime::Log::Info("[Showcase] Popup hidden");
}

void ShowcaseController::SwitchLanguage() {
    Localization* texts = TextsOf(GetWorld());
    if (!texts)
        return;
    // A language other than English, not just Russian, switches to English.
    texts->SetCurrentLanguage(texts->CurrentLanguage() == English ? Russian : English);
    runtime::Log::Info("[Showcase] Language " + texts->CurrentLanguage());
}

void ShowcaseController::Burst() {
    if (!_burst)
        return;
    _burst->Emit(28);
    ++_bursts;
    runtime::Log::Info("[Showcase] Burst " + std::to_string(_bursts));
}

void ShowcaseController::SwitchFigure() {
    // The flag flips even when the scene has no figure, so the label and the log keep alternating.
    _cheering = !_cheering;
    if (_figure)
        _figure->SetAnimation(_cheering ? "cheer" : "walk", true);
    // The label names what the next press will do, so it offers "Showcase/Walk" while the figure
    // cheers.
    if (_cheerLabel)
        _cheerLabel->SetTerm(_cheering ? "Showcase/Walk" : "Showcase/Cheer");
    runtime::Log::Info(std::string("[Showcase] Figure ") + (_cheering ? "cheers" : "walks"));
}

void ShowcaseController::Reflect(runtime::ClassBuilder<ShowcaseController>& t) {
    // The registered names are plain strings: renaming a member in C++ leaves them as they are,
    // and data that uses them depends on that spelling.
    t.Field("_language", &ShowcaseController::_language)
        .Field("_burstButton", &ShowcaseController::_burstButton)
        .Field("_popupButton", &ShowcaseController::_popupButton)
        .Field("_closeButton", &ShowcaseController::_closeButton)
        .Field("_cheerButton", &ShowcaseController::_cheerButton)
        .Field("_burst", &ShowcaseController::_burst)
        .Field("_popup", &ShowcaseController::_popup)
        .Field("_window", &ShowcaseController::_window)
        .Field("_cheerLabel", &ShowcaseController::_cheerLabel)
        .Field("_figure", &ShowcaseController::_figure)
        .Field("_music", &ShowcaseController::_music)
        .Field("_photo", &ShowcaseController::_photo);
}

void RegisterShowcaseTypes(runtime::TypeRegistry& registry) {
    registry.Module("Showcase").Class<ShowcaseController>("Showcase.Controller").Base<Behaviour>();
}

// Member order matters, since later members are built from earlier ones: `assets` reads through
// `files`, `sceneAssets` through `assets`, `textServices` uses `fonts` and `texts`, and `loader`
// uses `sceneAssets`. Destruction runs in reverse, so each one goes before what it points to.
// `controller` belongs to the scene and is not owned here.
struct Showcase::Impl {
    Application& app;
    FolderFileAccess files;
    AssetSystem assets;
    SceneAssets sceneAssets;
    FontSet fonts;
    Localization texts;
    TextServices textServices;
    SceneView view;
    SceneLoader loader;
    ShowcaseController* controller = nullptr;

    Impl(Application& application, const std::filesystem::path& folder)
        : app(application)
        , files(folder)
        , assets(files, "manifest.json")
        // Drawings are packed at twice their size, so two texels make one unit.
        , sceneAssets(assets, 2)
        , fonts(FontSet::Load(FontFiles::FindSystem()))
        , textServices(fonts, &texts)
        , view(application)
        , loader(application.GetWorld(), &sceneAssets, &application.Scheduler()) {}
};

Showcase::Showcase(Application& app, const std::filesystem::path& contentFolder) {
    // A registry is created only when none is current; otherwise the types join the one already in
    // use.
    if (!runtime::TypeRegistry::HasCurrent())
        _registry = std::make_unique<runtime::ScopedTypeRegistry>();
    runtime::TypeRegistry& registry = app.GetWorld().Registry();
    // Camera serves as the sign that the engine's types are registered, and the controller as the
    // sign for the showcase's own, so a second showcase on the same registry does not register
    // them twice.
    if (!registry.TryGet<Camera>())
        RegisterTypes(registry);
    if (!registry.TryGet<ShowcaseController>())
        RegisterShowcaseTypes(registry);

    _impl = std::make_unique<Impl>(app, contentFolder);
    Impl& s = *_impl;
    // Languages, sprite lookup and text services are all in place before the scene loads below, so
    // objects created by the load can already use them.
    s.texts.AddLanguage(English, s.sceneAssets.Text("en"), "en.json");
    s.texts.AddLanguage(Russian, s.sceneAssets.Text("ru"), "ru.json");
    // The lambda refers to the Impl, which lives on the heap, so its address stays the same even
    // though the `_impl` pointer belongs to this object.
    s.textServices.spriteLookup = [&s](std::string_view name) { return s.sceneAssets.FindSprite(name); };
    app.GetWorld().Extension<SpriteCatalog>().find = s.textServices.spriteLookup;
    s.textServices.Install(app.GetWorld());
    app.SetClearColor(Color(1.0f, 0.965f, 0.898f));

    // Null here means the manifest has no such address.
    auto scene = s.sceneAssets.ResolveTemplate("scene");
    if (!scene)
        throw runtime::KeyNotFoundException("The showcase content has no scene \"scene\"");
    s.loader.Load(*scene);

    World& world = app.GetWorld();
    SceneObject* root = world.Find("Showcase");
    s.controller = root ? root->GetComponent<ShowcaseController>() : nullptr;
    if (!s.controller)
        throw runtime::InvalidOperationException(
            "showcase.json: no object 'Showcase' with a Showcase.Controller");

    ShowcaseController& c = *s.controller;
    if (c._figure) {
        AnimationFile animation = ParseAnimationFile(s.sceneAssets.Text("florist.anim"), "florist.anim.json");
        // The clips must be there before "walk" is asked for, because the animation is chosen by
        // name.
        c._figure->clips = animation.clips;
        c._figure->SetAnimation("walk", true);
    }
    if (c._photo) {
        auto photo = s.sceneAssets.FindSprite("showcase/photo");
        if (photo) {
            // The sprite's texture is the whole atlas sheet, so the image also needs the sprite's
            // UV rectangle to show only its part. If the sprite is not found, the image keeps what
            // the scene gave it.
            c._photo->SetTexture(photo->texture);
            c._photo->SetUvRect(photo->UvRect());
        }
    }
    if (c._burst) {
        // Petals fade out over their lives and shrink a little.
        c._burst->colorOverLifetime.keys = {
            {0, Color::White()}, {0.6f, Color::White()}, {1, Color(1, 1, 1, 0)}};
    }
}

Showcase::~Showcase() {
    // The scene's labels and the services' holder point into this object: they go first.
    World& world = _impl->app.GetWorld();
    // This covers every scene in the world, not only the one loaded by the constructor.
    for (const auto& scene : world.Scenes())
        for (Transform* root : scene->Roots())
            world.Destroy(root->Owner());
    // The order is fixed: the frame is ended after the roots are destroyed, the textures are
    // released while the text services still exist, and only then does the Impl go.
    world.EndFrame();
    _impl->textServices.ReleaseTextures();
    _impl.reset();
}

std::filesystem::path Showcase::BesideExecutable() {
    std::filesystem::path folder;
    // SDL hands over a string that the caller must free. When it answers null the folder stays
    // empty, and the result is "content/showcase" relative to the working directory.
    if (char* base = SDL_GetBasePath()) {
        folder = base;
        SDL_free(base);
    }
    return folder / "content" / "showcase";
}

ShowcaseController& Showcase::Controller() const {
    // Not null once the constructor has succeeded, since it throws without a controller. The
    // object lives in the world's scene, so the reference is good only while that scene stands.
    return *_impl->controller;
}

Localization& Showcase::Texts() const {
    return _impl->texts;
}

SceneRenderer& Showcase::Renderer() const {
    return _impl->view.Renderer();
}

} // namespace engine
