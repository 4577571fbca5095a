// The three collaborators of the view factory: where widget instances come from (pools), where
// widget templates are loaded from, and who shows dialogs on screen.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace engine {
class Behaviour;
}

namespace framework {

class GuiFactory;
class LayersHistory;

class IViewCreator {
public:
    virtual ~IViewCreator() = default;
    /// Whether a pool for this widget name exists.
    virtual bool ExistScenePool(const std::string& id) = 0;
    /// An instance of the widget `type` from the pool `id`.
    virtual engine::Behaviour* GetItemFromScenePool(const std::type_info& type, const std::string& id) = 0;
    /// Makes the pool `name` of clones of `widgetTemplate`, a widget of class `type`.
    virtual void RegisterViewCreator(const std::type_info& type, const std::string& name,
                                     engine::Behaviour& widgetTemplate) = 0;
    /// Returns an instance to its pool.
    virtual void DisposeItem(engine::Behaviour& view) = 0;
};

class IGUIResourcesLoader {
public:
    virtual ~IGUIResourcesLoader() = default;
    /// The template of a widget of class `type` named `resourceName`; null when there is none.
    virtual engine::Behaviour* GetResource(const std::type_info& type, const std::string& resourceName) = 0;

    template <typename TWidget>
    TWidget* GetResource(const std::string& resourceName) {
        return dynamic_cast<TWidget*>(GetResource(typeid(TWidget), resourceName));
    }
};

class IGuiVisualiser {
public:
    virtual ~IGuiVisualiser() = default;
    /// Called once, by the factory's constructor.
    virtual void Init(GuiFactory& factory, LayersHistory& history) = 0;
};

struct GuiFactoryContext {
    std::shared_ptr<IViewCreator> ViewCreator;
    std::shared_ptr<IGUIResourcesLoader> ResourceLoader;
    std::shared_ptr<IGuiVisualiser> Visualiser;

    GuiFactoryContext(std::shared_ptr<IViewCreator> viewCreator,
                      std::shared_ptr<IGUIResourcesLoader> resourceLoader,
                      std::shared_ptr<IGuiVisualiser> visualiser)
        : ViewCreator(std::move(viewCreator))
        , ResourceLoader(std::move(resourceLoader))
        , Visualiser(std::move(visualiser)) {}
};

} // namespace framework
