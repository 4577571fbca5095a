// Creates views by widget name, initialises them, keeps every shown dialog in its layer's history,
// and closes views and returns them to their pools. The widget name is both the template's resource
// name and its pool's id: a template is loaded once, and later requests come from its pool.
//
// "Exactly T" below means the view's run-time class is T itself, not a subclass.
#pragma once

#include "framework/managers/base_manager.hpp"
#include "framework/views/gui_factory_context.hpp"
#include "framework/views/gui_history.hpp"
#include "framework/views/gui_view.hpp"

#include <string>
#include <typeinfo>
#include <vector>

namespace framework {

class GuiFactory final : public BaseManager {
public:
    enum class Direction { FromTop = 0, FromBottom = 1 };

    /// Stores the context and hands the visualiser this factory and its history.
    explicit GuiFactory(GuiFactoryContext context);

    GuiFactoryContext Context;

    template <typename TView>
    TView* CreateDialog(const std::string& widgetName, const ShowDialogOptions& options) {
        return dynamic_cast<TView*>(&CreateDialog(typeid(TView), widgetName, options));
    }
    template <typename TView>
    TView* CreateView(const std::string& widgetName, IGuiView* parent, const std::string& layer) {
        return dynamic_cast<TView*>(&CreateView(typeid(TView), widgetName, parent, layer));
    }
    /// An instance from the widget's pool, not initialised.
    template <typename TWidget>
    TWidget* CreateWidget(const std::string& widgetName) {
        return dynamic_cast<TWidget*>(&CreateWidget(typeid(TWidget), widgetName));
    }

    /// The view made and initialised, then recorded in the history of `options.Layer`.
    engine::Behaviour& CreateDialog(const std::type_info& type, const std::string& widgetName,
                                    const ShowDialogOptions& options);
    /// The widget made and initialised as dynamically created.
    engine::Behaviour& CreateView(const std::type_info& type, const std::string& widgetName, IGuiView* parent,
                                  const std::string& layer);
    void InitView(IGuiView& view, IGuiView* parent, bool isDynamicCreated, const std::string& layer);
    /// An empty name is an `ExceptionGUIManager`, a missing template an `ExceptionGUIResourceLoader`,
    /// a pool that cannot be made or cannot give an instance an `ExceptionGUIViewCreator`.
    engine::Behaviour& CreateWidget(const std::type_info& type, const std::string& widgetName);

    /// Closes the view's dialog and drops it from its history; nothing for a view that is in none.
    void CloseView(IGuiView& view);
    /// Closes the newest dialog of the layer; an empty layer is an `InvalidOperationException`.
    void CloseTopInLayer(const std::string& layer);
    /// Closes every dialog of the layer, newest first, then empties it (one removal event when asked).
    void CloseAllInLayer(const std::string& layer, bool notifyHistoryListeners);
    /// Closes every dialog met before the first of exactly class T (from the given side) and
    /// returns the oldest view of exactly T.
    template <typename T>
    T* CloseAll(const std::string& layer, Direction direction) {
        return dynamic_cast<T*>(CloseAll(typeid(T), layer, direction));
    }
    IGuiView* CloseAll(const std::type_info& type, const std::string& layer, Direction direction);

    /// The oldest view of exactly class T in the layer; null when none.
    template <typename T>
    T* GetView(const std::string& layer) {
        return dynamic_cast<T*>(GetView(typeid(T), layer));
    }
    IGuiView* GetView(const std::type_info& type, const std::string& layer);
    /// Oldest first.
    std::vector<IGuiView*> GetAllViews(const std::string& layer);
    /// The views of exactly class T: newest first from the top, oldest first from the bottom.
    std::vector<IGuiView*> GetAllViews(const std::type_info& type, const std::string& layer,
                                       Direction direction);
    /// The elements met before the first view of exactly T; none when the layer has no such view.
    std::vector<std::shared_ptr<HistoryElement>>
    GetAllViewsBefore(const std::type_info& type, const std::string& layer, Direction direction);
    /// The newest view of the layer; null when it is empty.
    IGuiView* GetTopView(const std::string& layer);

    /// Returns a view and, first, its inner views (in order) to their pools. A view that was not made
    /// dynamically stays where it is; a widget that is not a view goes back to its pool.
    void DisposeView(engine::Behaviour& view);

    LayersHistory& History() { return _history; }

protected:
    void Init() override {}
    void Uninit() override {}

private:
    void UninitHistoryElement(const std::shared_ptr<HistoryElement>& element, bool remove);
    std::vector<std::shared_ptr<HistoryElement>> Snapshot(const std::string& layer, Direction direction);

    LayersHistory _history;
};

} // namespace framework
