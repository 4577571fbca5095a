/*
 * Runs a view's life within the tree of views. `Init` records parent, layer and factory before it
 * calls the subclass hook; `Uninit` calls the opposite hook, then uninitialises the inner views
 * and drops the parent link. Inner views come from the factory or, through `AddInnerView`, from
 * outside, and `_innerViews` is the list that removal, reload and self-diagnostics go by. Creating
 * or removing an inner view needs the factory, so `Init` has to come first.
 */
#include "framework/views/view_gui_base.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "framework/managers/type_name.hpp"
#include "framework/views/gui_exceptions.hpp"
#include "framework/views/gui_factory.hpp"
#include "runtime/text/format.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>

namespace framework {

bool ViewGuiBase::IsSelfDiagnostics = false;

IGuiView* ViewGuiBase::Parent() const {
    // `_parentView` is a bare pointer and cannot tell when its object is gone, so the reference
    // `_parent` to the same object is asked first. A parent that is not a `Behaviour` leaves
    // `_parent` empty and counts as none.
    return _parent ? _parentView : nullptr;
}

IGuiView* ViewGuiBase::Root() {
    IGuiView* view = this;
    while (IGuiView* parent = view->Parent())
        view = parent;
    return view;
}

// The factory is set by `Init` and kept by `Uninit`, so the exception means that `Init` never
// supplied one.
GuiFactory& ViewGuiBase::Factory() const {
    if (!_guiFactory)
        throw runtime::InvalidOperationException(FullTypeName(typeid(*this)) +
                                                 " has no factory: it is not initialised");
    return *_guiFactory;
}

// Compares object identity. References whose object is gone read as null and would match a null
// `view`, so callers rule out null first.
bool ViewGuiBase::IsInner(const engine::Behaviour* view) const {
    return std::any_of(_innerViews.begin(), _innerViews.end(),
                       [&](const engine::Ref<engine::Behaviour>& v) { return v.Get() == view; });
}

void ViewGuiBase::Init(IGuiView* parent, const std::string& layer, bool isDynamicCreated,
                       GuiFactory* factory) {
    if (_isInited)
        return;
    // These fields are filled before the hook runs because `CustomInit` may already create inner
    // views, which takes the factory, the layer and this view as parent.
    _parentView = parent;
    _parent = dynamic_cast<engine::Behaviour*>(parent);
    _layer = layer;
    _isDynamicCreated = isDynamicCreated;
    _guiFactory = factory;
    try {
        CustomInit();
    } catch (...) {
        // The original exception travels along as the cause. `_isInited` is still false at this
        // point, so a later `Init` is not ignored.
        throw ExceptionGUIManager(
            runtime::Format("{0}. Exception in CustomInit", FullTypeName(typeid(*this))),
            std::current_exception());
    }
    // Handlers run while `IsInited()` is still false; an `Uninit` called from one of them does
    // nothing.
    OnInit.Raise();
    _isInited = true;
}

void ViewGuiBase::Uninit() {
    if (!_isInited)
        return;
    // Has to run before the hook and the clearing below: with an emptied list every view held in a
    // marked field would be reported. A finding leaves `Uninit` as an exception before anything
    // has changed.
    RunSelfDiagnostics();
    try {
        CustomUninit();
    } catch (...) {
        throw ExceptionGUIManager(
            runtime::Format("{0}. Exception in CustomUninit", FullTypeName(typeid(*this))),
            std::current_exception());
    }
    const auto inner = _innerViews; // an inner view's Uninit may reach back here
    // Entries that are not views, such as unmanaged widgets, and entries whose object is gone fail
    // the cast and are only forgotten.
    for (const auto& v : inner)
        if (auto* view = dynamic_cast<IGuiView*>(v.Get()))
            view->Uninit();
    _innerViews.clear();
    _parent = nullptr;
    _parentView = nullptr;
    // Handlers still see `IsInited()` true, but the parent and the inner views are already gone.
    OnUninit.Raise();
    _isInited = false;
}

// Calls the hooks directly, so their exceptions come out as thrown, without the
// `ExceptionGUIManager` wrapping that `Init` and `Uninit` add.
void ViewGuiBase::Reload() {
    CustomUninit();
    // Iterates over a copy, since an inner view's `Uninit` may change the list.
    const auto inner = _innerViews;
    for (const auto& v : inner) {
        engine::Behaviour* item = v.Get();
        if (!item)
            continue;
        if (auto* view = dynamic_cast<IGuiView*>(item))
            view->Uninit();
        else
            Factory().Context.ViewCreator->DisposeItem(*item);
    }
    // Must precede `CustomInit`, which may fill the list anew; clearing afterwards would forget
    // the new inner views.
    _innerViews.clear();
    CustomInit();
}

engine::Behaviour& ViewGuiBase::CreateInnerView(const std::type_info& type, const std::string& widgetName) {
    engine::Behaviour& view = Factory().CreateView(type, widgetName, this, _layer);
    // Listed only once the factory has returned, so a failed creation leaves the list as it was.
    _innerViews.emplace_back(view);
    return view;
}

engine::Behaviour& ViewGuiBase::CreateInnerUnmanagedView(const std::type_info& type,
                                                         const std::string& widgetName) {
    engine::Behaviour& view = Factory().CreateWidget(type, widgetName);
    _innerViews.emplace_back(view);
    return view;
}

void ViewGuiBase::AddInnerView(ViewGuiBase& view) {
    if (IsInner(&view))
        throw ExceptionGUIViewInitialize(this, &view, "Trying add view already added to this view.");
    view.Init(this, _layer, false, _guiFactory);
    _innerViews.emplace_back(view);
}

// Serves inner views that were listed without being initialised, for example those made by
// `CreateInnerUnmanagedView`. Unlike `AddInnerView`, it marks them as dynamically created.
void ViewGuiBase::InitInnerView(ViewGuiBase& view) {
    if (!IsInner(&view))
        throw ExceptionGUIViewInitialize(this, &view,
                                         "Trying inited view missing _innerViews list. This instanse view "
                                         "must be created via CreateInnerView< "
                                         "TView >( ViewDescription viewDescription ) method");
    if (view.IsInited())
        throw ExceptionGUIViewInitialize(this, &view, "Trying inited view already inited");
    Factory().InitView(view, this, true, _layer);
}

void ViewGuiBase::RemoveInnerView(IGuiView* view) {
    if (!view)
        throw ExceptionGUIManager(runtime::Format("Removed view can not be null. Owner viewType: {0}",
                                                  FullTypeName(typeid(*this))));
    // The other overload does the checks: a view that is not a `Behaviour` becomes null in the
    // cast and is refused there, as is one that is not an inner view.
    RemoveInnerView(dynamic_cast<engine::Behaviour*>(view));
    view->Uninit();
}

void ViewGuiBase::RemoveInnerView(engine::Behaviour* view) {
    if (!view)
        throw ExceptionGUIManager(runtime::Format("Removed view can not be null. Owner viewType: {0}",
                                                  FullTypeName(typeid(*this))));
    if (!IsInner(view))
        throw ExceptionGUIManager(runtime::Format("View owner: {0}. View removed: {1} out of innerView list",
                                                  FullTypeName(typeid(*this)), FullTypeName(typeid(*view))));
    // The view leaves the list before the factory gets it, so code reached from `DisposeView` no
    // longer finds it among the inner views.
    std::erase_if(_innerViews, [&](const engine::Ref<engine::Behaviour>& v) { return v.Get() == view; });
    Factory().DisposeView(*view);
}

// Climbs the registered types from the object's own class up to, but not including, `ViewGuiBase`.
// A class unknown to the registry is not checked at all.
void ViewGuiBase::RunSelfDiagnostics() const {
    if (!IsSelfDiagnostics || !runtime::TypeRegistry::HasCurrent())
        return;
    runtime::TypeRegistry& registry = runtime::TypeRegistry::Current();
    const runtime::TypeInfo* viewBase = registry.Find(typeid(ViewGuiBase));
    // Gives the view a handle refers to, or null when the type is no handle, the handle is empty
    // or its target is not a `ViewGuiBase`. Null means nothing to check, so unset fields pass.
    auto asView = [&](const runtime::TypeInfo& type, const void* value) -> const engine::Behaviour* {
        const runtime::HandleOps* handle = type.AsHandle();
        if (!handle)
            return nullptr;
        auto* target = static_cast<engine::Object*>(handle->get(value));
        return dynamic_cast<ViewGuiBase*>(target);
    };
    for (const runtime::TypeInfo* type = registry.Find(typeid(*this)); type && type != viewBase;
         type = type->BaseType())
        for (const runtime::MemberInfo& member : type->DeclaredMembers()) {
            if (!member.HasAttribute<EditorSetAttribute>())
                continue;
            const void* value = member.Address(static_cast<const void*>(this));
            if (!value)
                continue;
            const runtime::TypeInfo& memberType = member.Type();
            if (const engine::Behaviour* view = asView(memberType, value)) {
                if (!IsInner(view))
                    throw ExceptionGUISelfDiagnostics("Not found field " + member.Name() +
                                                      " in inner view collection in " + Owner().Name());
            } else if (const runtime::ListOps* list = memberType.AsList()) {
                const runtime::TypeInfo& element = memberType.GenericArgument(0);
                // For a list holding an inner view, an empty reference and a foreign view, index 0
                // passes, index 1 is skipped as null and index 2 throws.
                for (std::size_t i = 0; i < list->size(value); ++i)
                    if (const engine::Behaviour* item = asView(element, list->at(value, i));
                        item && !IsInner(item))
                        throw ExceptionGUISelfDiagnostics("Not found elements of field collection " +
                                                          member.Name() + " in inner view collection in " +
                                                          Owner().Name());
            }
        }
}

void ViewCanvasBase::AddChild(engine::SceneObject& target, engine::SceneObject& pivot) {
    AddChild(target, pivot.GetTransform());
}

void ViewCanvasBase::AddChild(engine::SceneObject& target, engine::Transform& pivot) {
    engine::Transform& t = target.GetTransform();
    // The parent comes first because the positions set next are relative to it.
    t.SetParent(&pivot, true);
    t.SetLocalPosition({0, 0, 0});
    if (engine::RectTransform* rect = target.GetRectTransform())
        rect->SetAnchoredPosition({0, 0});
}

} // namespace framework
