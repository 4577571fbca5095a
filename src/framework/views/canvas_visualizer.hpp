// Shows dialogs on the layer canvases: a new dialog goes on top of its layer's canvas and draws on
// that layer; after every change of the history the input blocker and the fading image sit directly
// behind the topmost dialog that asks for them (active only then), and a dialog that hides what lies
// below deactivates every older dialog of its layer and every dialog of lower layers.
//
// Cost: every history change walks the whole history twice.
#pragma once

#include "engine/scene/object.hpp"
#include "framework/views/gui_factory_context.hpp"
#include "runtime/event.hpp"

#include <memory>

namespace framework {

class CanvasLayerCollection;
class HistoryElement;

class CanvasVisualizer final : public IGuiVisualiser {
public:
    /// `layers` must be built (`Init`) before the factory is made.
    explicit CanvasVisualizer(CanvasLayerCollection& layers);

    /// Listens to the history and to clicks on the input blocker (when the blocker image has an
    /// `InputBlocker`).
    void Init(GuiFactory& factory, LayersHistory& history) override;
    /// Stops listening.
    void Uninit();

    void HandleAddHistory(const std::shared_ptr<HistoryElement>& element);
    void HandleRemoveHistory();
    /// Closes the newest dialog that blocks the background, may be closed by a click on the background,
    /// and agrees to it; older dialogs count when a newer blocking one does not agree.
    void HandleInputBlockerClick();
    void UndateBackgroundEffects();
    void UpdateHidings();

private:
    template <typename Visit>
    void ForEachOldestFirst(Visit visit);

    engine::Ref<CanvasLayerCollection> _layers;
    LayersHistory* _history = nullptr;
    GuiFactory* _factory = nullptr;
    runtime::Connection _added;
    runtime::Connection _removed;
    runtime::Connection _blockerClick;
};

} // namespace framework
