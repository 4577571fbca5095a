/*
 * Keeps the dialogs on screen in step with the history that GuiFactory writes. An added element is
 * parented and given its layer's sorting; additions and removals alike then recompute the blocker,
 * the fade and the visibility from the whole history, with no state carried over between calls. A
 * click on the blocker runs the other way: it closes a dialog through the factory, whose removal
 * event starts the same recomputation. Until Init has set the history, the walks over it do
 * nothing.
 */
#include "framework/views/canvas_visualizer.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/particle_renderer.hpp"
#include "engine/render/sorting_layers.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/ui_image.hpp"
#include "framework/scene_utils/transform_extensions.hpp"
#include "framework/views/canvas_layer_collection.hpp"
#include "framework/views/gui_factory.hpp"
#include "framework/views/input_blocker.hpp"

namespace framework {

namespace {

// Gives null both for no view and for a view without a widget component; callers then skip the
// placing or hide the image.
engine::SceneObject* ObjectOf(IGuiView* view) {
    GUIWidget* widget = view ? view->WidgetComponent() : nullptr;
    return widget ? &widget->Owner() : nullptr;
}

/// Puts the image directly behind the element's view and shows it; hides it without an element.
void PlaceBehind(engine::UiImage* image, const std::shared_ptr<HistoryElement>& element) {
    if (!image)
        return;
    engine::SceneObject* view = element ? ObjectOf(element->View()) : nullptr;
    if (view)
        TransformExtensions::SetTransformAfterOrBefore(image->GetTransform(), view->GetTransform(), true);
    image->Owner().SetActive(view != nullptr);
}

} // namespace

CanvasVisualizer::CanvasVisualizer(CanvasLayerCollection& layers)
    : _layers(layers) {}

void CanvasVisualizer::Init(GuiFactory& factory, LayersHistory& history) {
    _factory = &factory;
    _history = &history;
    _added = history.OnAddHistory.Subscribe(
        [this](const std::shared_ptr<HistoryElement>& element) { HandleAddHistory(element); });
    _removed = history.OnRemoveHistory.Subscribe([this] { HandleRemoveHistory(); });
    if (auto* image = _layers->InputBloker()) {
        if (auto* blocker = image->Owner().GetComponent<InputBlocker>())
            _blockerClick = blocker->OnClick.Subscribe([this] { HandleInputBlockerClick(); });
    }
}

void CanvasVisualizer::Uninit() {
    _added.Disconnect();
    _removed.Disconnect();
    _blockerClick.Disconnect();
}

template <typename Visit>
void CanvasVisualizer::ForEachOldestFirst(Visit visit) {
    if (!_history)
        return;
    // The order comes from OrderSettings, lowest layer first, so a dialog in a layer not listed
    // there is not visited.
    for (const auto& settings : _layers->OrderSettings) {
        const auto elements = _history->GetLayerHistory(settings.Layer).History; // a copy: visits may close
        for (const auto& element : elements)
            visit(element);
    }
}

void CanvasVisualizer::HandleAddHistory(const std::shared_ptr<HistoryElement>& element) {
    engine::SceneObject* view = ObjectOf(element->View());
    if (!view)
        return;
    const std::string& layer = element->ShowOptions().Layer;
    engine::Transform& t = view->GetTransform();
    t.SetParent(_layers->GetRoot(layer), false);
    // Set after the parent change, so these values are relative to the new layer root.
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    t.SetLocalRotation(engine::Quaternion());
    t.SetAsLastSibling();

    const int sortingLayer = view->GetWorld().Extension<engine::SortingLayers>().IdOf(layer);
    // Canvases that override sorting, and the particle systems below, hold a sorting layer of
    // their own, so changing the parent alone would not move them to the new layer.
    for (auto* canvas : view->GetComponentsInChildren<engine::Canvas>()) {
        if (canvas->overrideSorting)
            canvas->sortingLayer = sortingLayer;
    }
    for (auto* renderer : view->GetComponentsInChildren<engine::ParticleRenderer>()) {
        if (auto* system = renderer->System())
            system->sortingLayer = sortingLayer;
    }
    UndateBackgroundEffects();
}

void CanvasVisualizer::HandleRemoveHistory() {
    UndateBackgroundEffects();
}

void CanvasVisualizer::UndateBackgroundEffects() {
    std::shared_ptr<HistoryElement> blocking;
    std::shared_ptr<HistoryElement> fading;
    // Later elements overwrite earlier ones, so the topmost request wins. Content3D drops a fade
    // asked for below it and outranks FadeBackground on the same element: with A fading, B
    // Content3D and C fading, the fade goes behind C; without C there is none.
    ForEachOldestFirst([&](const std::shared_ptr<HistoryElement>& element) {
        if (!element->View())
            return;
        const ShowFlags flags = element->ShowOptions().Flags;
        if (HasFlag(flags, ShowFlags::BlockBackground))
            blocking = element;
        if (HasFlag(flags, ShowFlags::Content3D))
            fading = nullptr;
        else if (HasFlag(flags, ShowFlags::FadeBackground))
            fading = element;
    });
    PlaceBehind(_layers->InputBloker(), blocking);
    PlaceBehind(_layers->FadeBackgorund(), fading);
    UpdateHidings();
}

void CanvasVisualizer::UpdateHidings() {
    if (!_history)
        return;
    // Runs from the topmost dialog down. The flag is read after SetActive, so the dialog that
    // hides others stays visible itself: with A, B (HidePrevious) and C, oldest first, C and B are
    // active and A is not. Dialogs are also switched back on here once nothing above hides them.
    bool visible = true;
    const auto& layers = _layers->OrderSettings;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const auto& history = _history->GetLayerHistory(layer->Layer).History;
        for (auto element = history.rbegin(); element != history.rend(); ++element) {
            IGuiView* view = (*element)->View();
            if (!view)
                continue;
            view->SetActive(visible);
            if (HasFlag((*element)->ShowOptions().Flags, ShowFlags::HidePrevious))
                visible = false;
        }
    }
}

void CanvasVisualizer::HandleInputBlockerClick() {
    IGuiView* candidate = nullptr;
    // HasFlag needs both bits here, 1 | 4 = 5: a dialog with only BlockBackground gives 1 & 5 = 1
    // and is passed over.
    ForEachOldestFirst([&](const std::shared_ptr<HistoryElement>& element) {
        IGuiView* view = element->View();
        if (view &&
            HasFlag(element->ShowOptions().Flags,
                    ShowFlags::BlockBackground | ShowFlags::BackgroundCloseable) &&
            view->CanBeClosedOnInputBlockerClick())
            candidate = view;
    });
    if (candidate && _factory)
        _factory->CloseView(*candidate);
}

} // namespace framework
