/*
 * Stores the shown dialogs by layer and reports changes. The list is changed before the event is
 * raised, so listeners that walk the history, as the visualiser does, see the new state.
 */
#include "framework/views/gui_history.hpp"

#include "framework/views/gui_view.hpp"

#include <algorithm>

namespace framework {

HistoryElement::HistoryElement(IGuiView& view, ShowDialogOptions options)
    : _view(dynamic_cast<engine::Behaviour*>(&view))
    , _raw(&view)
    , _options(std::move(options)) {}

// The checked reference tells whether the component still exists; the raw pointer is handed out
// only then, which saves a cast on each call.
IGuiView* HistoryElement::View() const {
    return _view ? _raw : nullptr;
}

void LayersHistory::AddHistory(const std::shared_ptr<HistoryElement>& element) {
    GetLayerHistory(element->ShowOptions().Layer).History.push_back(element);
    OnAddHistory.Raise(element);
}

void LayersHistory::RemoveHistory(const std::shared_ptr<HistoryElement>& element) {
    // `element` may refer to the list's own entry, as from CloseTopInLayer, so it must not be read
    // after this removal.
    GetLayerHistory(element->ShowOptions().Layer).History.remove(element);
    OnRemoveHistory.Raise();
}

void LayersHistory::RemoveHistoryLayer(const std::string& layer, bool notify) {
    GetLayerHistory(layer).History.clear();
    if (notify)
        OnRemoveHistory.Raise();
}

LayerHistory& LayersHistory::GetLayerHistory(const std::string& layer) {
    return _historyLayersMap[layer];
}

std::shared_ptr<HistoryElement> LayersHistory::GetHistoryElement(const IGuiView& view) const {
    for (const auto& [layer, history] : _historyLayersMap)
        for (const auto& element : history.History)
            if (element->View() == &view)
                return element;
    return nullptr;
}

} // namespace framework
