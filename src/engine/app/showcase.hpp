// The engine's test scene, built from the content folder that the content build writes for it
// (content/showcase in the source tree): every widget, English and Russian text with a language
// switch, a figure made of parts that walks and cheers, and particles. Tests, the benchmark and
// `petal-rush --showcase` run it; the game never does.
//
//   engine::Showcase showcase(app, contentFolder);
//   app.Run();   // clicks on the buttons act as below
//
// The controller wires the scene's buttons: the language button switches English and Russian, the
// burst button throws petals, the popup button shows the popup (its close button hides it), the
// cheer button switches the figure between walking and cheering, and the toggle is a plain on/off
// switch. Each action writes one information line starting with "[Showcase]".
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "runtime/event.hpp"

#include <filesystem>
#include <memory>
#include <vector>

namespace runtime {
class ScopedTypeRegistry;
class TypeRegistry;
} // namespace runtime

namespace engine {

class AnimatedFigure;
class AnimatedView;
class Application;
class Button;
class LocalizedLabel;
class Localization;
class ParticleSystem;
class RawImage;
class SceneRenderer;
class Toggle;

class ShowcaseController final : public Behaviour {
public:
    Ref<Button> _language, _burstButton, _popupButton, _closeButton, _cheerButton;
    Ref<ParticleSystem> _burst;
    Ref<AnimatedView> _popup, _window;
    Ref<LocalizedLabel> _cheerLabel;
    Ref<AnimatedFigure> _figure;
    Ref<Toggle> _music;
    Ref<RawImage> _photo;

    int BurstCount() const { return _bursts; }
    bool Cheering() const { return _cheering; }

    void ShowPopup();
    void HidePopup();
    void SwitchLanguage();
    void Burst();
    void SwitchFigure();

    static void Reflect(runtime::ClassBuilder<ShowcaseController>& t);

protected:
    void Start() override;

private:
    std::vector<runtime::Connection> _connections;
    int _bursts = 0;
    bool _cheering = false;
};

/// Adds the showcase's own classes to `registry` (after the engine's).
void RegisterShowcaseTypes(runtime::TypeRegistry& registry);

class Showcase {
public:
    /// Builds the scene into `app`'s world from `contentFolder` (its manifest.json and what it lists):
    /// loads the typefaces and both languages, draws through a scene view, and registers the
    /// engine's and the showcase's types in the current registry when they are missing (installing
    /// one of its own for its lifetime when none is current). A broken
    /// file is the loader's exception naming it. `app` must outlive the showcase.
    Showcase(Application& app, const std::filesystem::path& contentFolder);
    ~Showcase();
    Showcase(const Showcase&) = delete;
    Showcase& operator=(const Showcase&) = delete;

    /// "content/showcase" in the executable's folder, where the build puts the showcase's content.
    static std::filesystem::path BesideExecutable();

    ShowcaseController& Controller() const;
    Localization& Texts() const;
    SceneRenderer& Renderer() const;

private:
    struct Impl;
    std::unique_ptr<runtime::ScopedTypeRegistry> _registry;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine
