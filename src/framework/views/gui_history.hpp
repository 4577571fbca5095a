// The dialogs shown per layer, oldest first. A layer is made empty the first time it is asked for;
// layers keep the order in which they were first asked for.
#pragma once

#include "engine/scene/object.hpp"
#include "runtime/event.hpp"
#include "runtime/ordered_map.hpp"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

namespace engine {
class Behaviour;
}

namespace framework {

class IGuiView;

enum class ShowFlags : std::uint32_t {
    None = 0,
    BlockBackground = 1,
    FadeBackground = 2,
    BackgroundCloseable = 4,
    HidePrevious = 8,
    Content3D = 16,
    /// The first four; not Content3D.
    All = 15,
};
constexpr ShowFlags operator|(ShowFlags a, ShowFlags b) {
    return static_cast<ShowFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr ShowFlags operator&(ShowFlags a, ShowFlags b) {
    return static_cast<ShowFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(ShowFlags flags, ShowFlags flag) {
    return (flags & flag) == flag;
}

struct ShowDialogOptions {
    std::string Layer;
    ShowFlags Flags = ShowFlags::None;
};

class HistoryElement {
public:
    HistoryElement(IGuiView& view, ShowDialogOptions options);
    /// The view; null once its component is gone.
    IGuiView* View() const;
    const ShowDialogOptions& ShowOptions() const { return _options; }

private:
    engine::Ref<engine::Behaviour> _view;
    IGuiView* _raw;
    ShowDialogOptions _options;
};

struct LayerHistory {
    std::list<std::shared_ptr<HistoryElement>> History;
};

class LayersHistory {
public:
    /// Appends to the element's layer, then raises `OnAddHistory`.
    void AddHistory(const std::shared_ptr<HistoryElement>& element);
    /// Removes it from its layer, then raises `OnRemoveHistory`.
    void RemoveHistory(const std::shared_ptr<HistoryElement>& element);
    void RemoveHistoryLayer(const std::string& layer, bool notify);
    LayerHistory& GetLayerHistory(const std::string& layer);
    /// The first element holding `view`, over the layers in order and each from oldest; null when none.
    std::shared_ptr<HistoryElement> GetHistoryElement(const IGuiView& view) const;

    runtime::Event<const std::shared_ptr<HistoryElement>&> OnAddHistory;
    runtime::Event<> OnRemoveHistory;

private:
    runtime::OrderedMap<std::string, LayerHistory> _historyLayersMap;
};

} // namespace framework
