/*
 * Carries a dialog from widget name to screen and back. Creation takes an instance from the pool,
 * registering the pool on first use, initialises it as a view and adds it to the history, whose
 * event lets the visualiser show it. Closing goes through UninitHistoryElement, which returns the
 * view and its inner views to their pools, uninitialises it and optionally removes its history
 * entry. Bulk closing walks a snapshot of the layer, because closing changes the list.
 */
#include "framework/views/gui_factory.hpp"

#include "engine/scene/scene_object.hpp"
#include "framework/managers/type_name.hpp"
#include "framework/views/gui_exceptions.hpp"
#include "runtime/text/format.hpp"

namespace framework {

namespace {

// Compares run-time classes, where a dynamic_cast would also accept subclasses. A null view, as
// from an element whose component is gone, matches no type.
bool IsExactly(const IGuiView* view, const std::type_info& type) {
    return view && typeid(*view) == type;
}

} // namespace

GuiFactory::GuiFactory(GuiFactoryContext context)
    : Context(std::move(context)) {
    // The visualiser may keep both addresses, as CanvasVisualizer does, so the factory must stay
    // at the same address while it is in use.
    Context.Visualiser->Init(*this, _history);
}

engine::Behaviour& GuiFactory::CreateDialog(const std::type_info& type, const std::string& widgetName,
                                            const ShowDialogOptions& options) {
    // Initialised before it enters the history, so listeners to the add event get a ready view; if
    // creation throws, nothing is recorded.
    engine::Behaviour& view = CreateView(type, widgetName, nullptr, options.Layer);
    _history.AddHistory(std::make_shared<HistoryElement>(dynamic_cast<IGuiView&>(view), options));
    return view;
}

engine::Behaviour& GuiFactory::CreateView(const std::type_info& type, const std::string& widgetName,
                                          IGuiView* parent, const std::string& layer) {
    engine::Behaviour& widget = CreateWidget(type, widgetName);
    auto* view = dynamic_cast<IGuiView*>(&widget);
    if (!view)
        throw runtime::InvalidCastException("The widget " + widgetName + " is not a view");
    InitView(*view, parent, true, layer);
    return widget;
}

void GuiFactory::InitView(IGuiView& view, IGuiView* parent, bool isDynamicCreated, const std::string& layer) {
    view.Init(parent, layer, isDynamicCreated, this);
}

engine::Behaviour& GuiFactory::CreateWidget(const std::type_info& type, const std::string& widgetName) {
    if (widgetName.empty())
        throw ExceptionGUIManager("Requested widget can not be null or empty");
    IViewCreator& creator = *Context.ViewCreator;
    if (!creator.ExistScenePool(widgetName)) {
        IGUIResourcesLoader& loader = *Context.ResourceLoader;
        // Only a null result becomes ExceptionGUIResourceLoader; an exception thrown by the loader
        // itself passes through unwrapped.
        engine::Behaviour* widgetTemplate = loader.GetResource(type, widgetName);
        if (!widgetTemplate)
            throw ExceptionGUIResourceLoader(
                typeid(loader), runtime::Format("Could not return resource name: {0}. RequestedType: {1}",
                                                widgetName, FullTypeName(type)));
        try {
            creator.RegisterViewCreator(type, widgetName, *widgetTemplate);
        } catch (...) {
            throw ExceptionGUIViewCreator(typeid(creator),
                                          "Failed registry view creater.  Widget name: " + widgetName,
                                          std::current_exception());
        }
    }
    try {
        engine::Behaviour* widget = creator.GetItemFromScenePool(type, widgetName);
        // Thrown inside the try on purpose: the handler below wraps it, so a null instance and a
        // failing pool reach the caller as the same exception type, with the cause inside.
        if (!widget)
            throw runtime::NullReferenceException();
        return *widget;
    } catch (...) {
        throw ExceptionGUIViewCreator(
            typeid(creator), runtime::Format("Failed registry view creater. Widget name: {0}", widgetName),
            std::current_exception());
    }
}

// An element whose view is already gone skips the teardown but can still be removed. `remove` is
// false when the caller empties the whole layer afterwards.
void GuiFactory::UninitHistoryElement(const std::shared_ptr<HistoryElement>& element, bool remove) {
    IGuiView* view = element->View();
    if (view) {
        auto* behaviour = dynamic_cast<engine::Behaviour*>(view);
        // Taken before disposal as a checked reference, since the creator decides what happens to
        // the object and it may no longer exist when tested below.
        engine::Ref<engine::SceneObject> object = behaviour->Owner();
        DisposeView(*behaviour);
        view->Uninit();
        if (object) // one hidden by a later dialog goes back to its pool active
            object->SetActive(true);
    }
    if (remove)
        _history.RemoveHistory(element);
}

void GuiFactory::CloseView(IGuiView& view) {
    if (auto element = _history.GetHistoryElement(view))
        UninitHistoryElement(element, true);
}

void GuiFactory::CloseTopInLayer(const std::string& layer) {
    auto& history = _history.GetLayerHistory(layer).History;
    // Calling back() on an empty list is undefined behaviour, so this case has to throw first.
    if (history.empty())
        throw runtime::InvalidOperationException("Sequence contains no elements");
    UninitHistoryElement(history.back(), true);
}

void GuiFactory::CloseAllInLayer(const std::string& layer, bool notifyHistoryListeners) {
    for (const auto& element : Snapshot(layer, Direction::FromTop))
        UninitHistoryElement(element, false);
    _history.RemoveHistoryLayer(layer, notifyHistoryListeners);
}

IGuiView* GuiFactory::CloseAll(const std::type_info& type, const std::string& layer, Direction direction) {
    // With A, T1, B, T2, C oldest first and T the wanted class, FromTop closes only C and
    // FromBottom only A; both return T1. Without any T, nothing is closed and the result is null.
    for (const auto& element : GetAllViewsBefore(type, layer, direction))
        UninitHistoryElement(element, true);
    return GetView(type, layer);
}

IGuiView* GuiFactory::GetView(const std::type_info& type, const std::string& layer) {
    for (const auto& element : _history.GetLayerHistory(layer).History)
        if (IsExactly(element->View(), type))
            return element->View();
    return nullptr;
}

std::vector<IGuiView*> GuiFactory::GetAllViews(const std::string& layer) {
    std::vector<IGuiView*> views;
    // Elements whose view is gone are not filtered out, so the list can hold nulls; the overload
    // that takes a type leaves them out.
    for (const auto& element : _history.GetLayerHistory(layer).History)
        views.push_back(element->View());
    return views;
}

std::vector<IGuiView*> GuiFactory::GetAllViews(const std::type_info& type, const std::string& layer,
                                               Direction direction) {
    std::vector<IGuiView*> views;
    for (const auto& element : Snapshot(layer, direction))
        if (IsExactly(element->View(), type))
            views.push_back(element->View());
    return views;
}

// The copied pointers share ownership, so elements stay valid while the caller removes them from
// the list.
std::vector<std::shared_ptr<HistoryElement>> GuiFactory::Snapshot(const std::string& layer,
                                                                  Direction direction) {
    const auto& history = _history.GetLayerHistory(layer).History;
    switch (direction) {
    case Direction::FromBottom:
        return {history.begin(), history.end()};
    case Direction::FromTop:
        return {history.rbegin(), history.rend()};
    }
    throw runtime::ArgumentOutOfRangeException("direction");
}

std::vector<std::shared_ptr<HistoryElement>>
GuiFactory::GetAllViewsBefore(const std::type_info& type, const std::string& layer, Direction direction) {
    // Without this test a layer lacking the type would be collected to its end, and CloseAll would
    // close all of it.
    if (!GetView(type, layer))
        return {};
    std::vector<std::shared_ptr<HistoryElement>> before;
    for (const auto& element : Snapshot(layer, direction)) {
        if (IsExactly(element->View(), type))
            break;
        before.push_back(element);
    }
    return before;
}

IGuiView* GuiFactory::GetTopView(const std::string& layer) {
    const auto& history = _history.GetLayerHistory(layer).History;
    // Also null when the newest element's view is gone, so null does not prove that the layer is
    // empty.
    return history.empty() ? nullptr : history.back()->View();
}

void GuiFactory::DisposeView(engine::Behaviour& view) {
    if (auto* guiView = dynamic_cast<IGuiView*>(&view)) {
        const auto inner = guiView->InnerViews(); // disposing may change the list
        for (const auto& v : inner)
            if (engine::Behaviour* item = v.Get())
                DisposeView(*item);
        // Tested after the inner views: a view that was not made dynamically stays, yet its
        // dynamic inner views have already gone back to their pools.
        if (!guiView->IsDynamicCreated())
            return;
    }
    Context.ViewCreator->DisposeItem(view);
}

} // namespace framework
