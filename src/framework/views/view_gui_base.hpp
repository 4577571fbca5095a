// The base of every view: a widget with a parent view, a layer, inner views (child views made through
// it) and hooks for subclasses. `Init` and `Uninit` run once each per showing; calling either again
// does nothing. `Uninit` uninitialises the inner views but does not return them to their pools (the
// factory's `DisposeView` does that first).
//
// Self-diagnostics, when switched on, check at `Uninit` that every editor-set field holding a view
// (or a list of views) refers to inner views only. Fields count when the class registers them with
// the `EditorSetAttribute` marker.
#pragma once

#include "framework/views/gui_view.hpp"
#include "runtime/event.hpp"
#include "runtime/types/attribute.hpp"

#include <string>
#include <typeinfo>
#include <vector>

namespace framework {

class GuiFactory;

/// Marks a registered field as set from the editor.
class EditorSetAttribute final : public runtime::Attribute {};

class ViewGuiBase : public GUIWidget, public IGuiView {
public:
    /// Shared by all views; off unless switched on. `ResetSelfDiagnostics` turns it off again.
    static bool IsSelfDiagnostics;
    static void ResetSelfDiagnostics() { IsSelfDiagnostics = false; }

    bool IsInited() const { return _isInited; }
    const std::string& Layer() const { return _layer; }
    runtime::Event<> OnInit;
    runtime::Event<> OnUninit;

    /// The outermost view above this one (this one when it has no parent).
    IGuiView* Root();

    GUIWidget* WidgetComponent() override { return this; }
    IGuiView* Parent() const override;
    bool IsDynamicCreated() const override { return _isDynamicCreated; }
    const std::vector<engine::Ref<engine::Behaviour>>& InnerViews() const override { return _innerViews; }
    void Init(IGuiView* parent, const std::string& layer, bool isDynamicCreated,
              GuiFactory* factory) override;
    void Uninit() override;
    void SetActive(bool active) override { GUIWidget::SetActive(active); }
    bool CanBeClosedOnInputBlockerClick() const override { return true; }

    /// The hooks again, and the inner views uninitialised (views) or returned (other widgets) and
    /// forgotten. The initialised state and its events are left alone.
    void Reload();

    /// A managed inner view: made by the factory, initialised with this view as parent, in this layer.
    template <typename TView>
    TView* CreateInnerView(const std::string& widgetName) {
        return dynamic_cast<TView*>(&CreateInnerView(typeid(TView), widgetName));
    }
    template <typename TView>
    TView* CreateInnerView(const std::string& widgetName, engine::Transform& pivot);
    template <typename TView>
    TView* CreateInnerView(const std::string& widgetName, engine::SceneObject& pivot);
    /// An inner widget that is not initialised.
    template <typename TView>
    TView* CreateInnerUnmanagedView(const std::string& widgetName) {
        return dynamic_cast<TView*>(&CreateInnerUnmanagedView(typeid(TView), widgetName));
    }
    template <typename TView>
    TView* CreateInnerUnmanagedView(const std::string& widgetName, engine::Transform& pivot);

    engine::Behaviour& CreateInnerView(const std::type_info& type, const std::string& widgetName);
    engine::Behaviour& CreateInnerUnmanagedView(const std::type_info& type, const std::string& widgetName);
    /// An existing view (never pooled) becomes an inner view, initialised as not dynamically created.
    void AddInnerView(ViewGuiBase& view);
    /// Initialises a view that is an inner view and not yet initialised.
    void InitInnerView(ViewGuiBase& view);
    /// Drops the view from the inner views, hands it to the factory, then uninitialises it.
    void RemoveInnerView(IGuiView* view);
    /// Drops the component from the inner views and hands it to the factory.
    void RemoveInnerView(engine::Behaviour* view);
    void RemoveInnerUnmanagedView(engine::Behaviour* view) { RemoveInnerView(view); }

protected:
    virtual void CustomInit() {}
    virtual void CustomUninit() {}

private:
    void RunSelfDiagnostics() const;
    bool IsInner(const engine::Behaviour* view) const;
    GuiFactory& Factory() const;

    GuiFactory* _guiFactory = nullptr;
    std::vector<engine::Ref<engine::Behaviour>> _innerViews;
    bool _isInited = false;
    std::string _layer;
    engine::Ref<engine::Behaviour> _parent;
    IGuiView* _parentView = nullptr;
    bool _isDynamicCreated = false;
};

template <typename TView>
TView* ViewGuiBase::CreateInnerView(const std::string& widgetName, engine::Transform& pivot) {
    auto& view = CreateInnerView(typeid(TView), widgetName);
    AddChild(view.Owner(), pivot);
    return dynamic_cast<TView*>(&view);
}

template <typename TView>
TView* ViewGuiBase::CreateInnerView(const std::string& widgetName, engine::SceneObject& pivot) {
    auto& view = CreateInnerView(typeid(TView), widgetName);
    AddChild(view.Owner(), pivot);
    return dynamic_cast<TView*>(&view);
}

template <typename TView>
TView* ViewGuiBase::CreateInnerUnmanagedView(const std::string& widgetName, engine::Transform& pivot) {
    auto& view = CreateInnerUnmanagedView(typeid(TView), widgetName);
    AddChild(view.Owner(), pivot);
    return dynamic_cast<TView*>(&view);
}

/// A view on a canvas: children are placed at their pivot's origin, rectangle anchored there.
class ViewCanvasBase : public ViewGuiBase {
public:
    void AddChild(engine::SceneObject& target, engine::SceneObject& pivot) override;
    void AddChild(engine::SceneObject& target, engine::Transform& pivot) override;
};

} // namespace framework
