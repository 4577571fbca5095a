// What every view offers the factory, and the widget component every view is.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace framework {

class GuiFactory;
class GUIWidget;

class IGuiView {
public:
    virtual ~IGuiView() = default;
    virtual GUIWidget* WidgetComponent() = 0;
    /// The view that owns this one; null for a dialog (or when the owner is gone).
    virtual IGuiView* Parent() const = 0;
    /// Made by the factory from a pool, and to be returned there.
    virtual bool IsDynamicCreated() const = 0;
    /// Inner views, managed and unmanaged, in the order they were added.
    virtual const std::vector<engine::Ref<engine::Behaviour>>& InnerViews() const = 0;
    virtual void Init(IGuiView* parent, const std::string& layer, bool isDynamicCreated,
                      GuiFactory* factory) = 0;
    virtual void Uninit() = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool CanBeClosedOnInputBlockerClick() const = 0;
};

/// The component of every widget: places children and shows or hides its object.
class GUIWidget : public engine::Behaviour {
public:
    virtual void AddChild(engine::SceneObject& target, engine::SceneObject& pivot) = 0;
    virtual void AddChild(engine::SceneObject& target, engine::Transform& pivot) = 0;
    /// Activates or deactivates the widget's object.
    virtual void SetActive(bool active);
};

} // namespace framework
