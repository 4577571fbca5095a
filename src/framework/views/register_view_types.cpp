/*
 * Describes the view layer's types to the runtime type registry, in the module "Framework": their
 * names, base classes and editor-set fields. Other code here works from these entries.
 * `ViewGuiBase::RunSelfDiagnostics` climbs the base links and reads the `EditorSetAttribute`
 * markers, and `ResourceStorageGuiResourceLoader::GetResource` uses the registry to accept a
 * component of a derived type.
 */
#include "framework/views/register_view_types.hpp"

#include "engine/widgets/ui_image.hpp"
#include "framework/views/canvas_layer_collection.hpp"
#include "framework/views/canvas_view_creator.hpp"
#include "framework/views/gui_exceptions.hpp"
#include "framework/views/gui_factory.hpp"
#include "framework/views/input_blocker.hpp"
#include "framework/views/view_gui_base.hpp"
#include "runtime/types/type_registry.hpp"

namespace framework {

void RegisterViewTypes(runtime::TypeRegistry& registry) {
    auto m = registry.Module("Framework");
    m.Enum<ShowFlags>("Framework.Views.ShowFlags")
        .Flags()
        .Value("None", ShowFlags::None)
        .Value("BlockBackground", ShowFlags::BlockBackground)
        .Value("FadeBackground", ShowFlags::FadeBackground)
        .Value("BackgroundCloseable", ShowFlags::BackgroundCloseable)
        .Value("HidePrevious", ShowFlags::HidePrevious)
        .Value("Content3D", ShowFlags::Content3D)
        .Value("All", ShowFlags::All);
    m.Class<EditorSetAttribute>("Framework.Views.EditorSetAttribute");
    m.Interface<IGuiView>("Framework.Views.IGuiView");
    m.Class<GUIWidget>("Framework.Views.GUIWidget").Base<engine::Behaviour>();
    // This entry is also where `RunSelfDiagnostics` stops climbing, so fields marked on
    // `ViewGuiBase` itself or on its bases would not be checked.
    m.Class<ViewGuiBase>("Framework.Views.ViewGuiBase").Base<GUIWidget>().Implements<IGuiView>();
    // With this chain a template lookup for `ViewGuiBase` also accepts a component registered as
    // `ViewCanvasBase`; without the base link only the exact class would match.
    m.Class<ViewCanvasBase>("Framework.Views.ViewCanvasBase").Base<ViewGuiBase>();
    m.Class<GuiFactory>("Framework.Views.GuiFactory").Base<BaseManager>();
    m.Class<ExceptionGUIBase>("Framework.Views.ExceptionGUIBase");
    m.Class<ExceptionGUIManager>("Framework.Views.ExceptionGUIManager").Base<ExceptionGUIBase>();
    m.Class<ExceptionGUIResourceLoader>("Framework.Views.ExceptionGUIResourceLoader")
        .Base<ExceptionGUIBase>();
    m.Class<ExceptionGUIViewCreator>("Framework.Views.ExceptionGUIViewCreator").Base<ExceptionGUIBase>();
    m.Class<ExceptionGUIVisualizer>("Framework.Views.ExceptionGUIVisualizer").Base<ExceptionGUIBase>();
    m.Class<ExceptionGUISelfDiagnostics>("Framework.Views.ExceptionGUISelfDiagnostics")
        .Base<ExceptionGUIBase>();
    m.Class<ExceptionGUIViewInitialize>("Framework.Views.ExceptionGUIViewInitialize")
        .Base<ExceptionGUIBase>();
    // Each `With` marks the field named just before it. The registered base is `Behaviour`, not
    // `ViewGuiBase`, so the views' self-diagnostics do not visit these fields.
    m.Class<CanvasLayerCollection>("Framework.Views.CanvasLayerCollection")
        .Base<engine::Behaviour>()
        .Field("_inputBloker", &CanvasLayerCollection::_inputBloker)
        .With<EditorSetAttribute>()
        .Field("_fadeBackgorund", &CanvasLayerCollection::_fadeBackgorund)
        .With<EditorSetAttribute>();
    // The click-handler interface is not part of the entry: the registry knows this type only as a
    // `Behaviour`.
    m.Class<InputBlocker>("Framework.Views.InputBlocker").Base<engine::Behaviour>();
    m.Class<GUIViewSettings>("Framework.Views.GUIViewSettings")
        .Base<engine::Behaviour>()
        .Field("_settings", &GUIViewSettings::_settings)
        .With<EditorSetAttribute>();
}

} // namespace framework
