/*
 * Builds a canvas object for each layer name and records its transform, so that later lookups go
 * through the recorded list and not the scene. Init has to run before GetRoot can find anything.
 * It appends without clearing, so a repeated name adds another canvas while lookups keep returning
 * the first.
 */
#include "framework/views/canvas_layer_collection.hpp"

#include "engine/render/sorting_layers.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic_raycaster.hpp"

namespace framework {

void CanvasLayerCollection::Init(const std::vector<std::string>& layers) {
    auto& world = GetWorld();
    const auto& sorting = world.Extension<engine::SortingLayers>();
    for (const auto& layer : layers) {
        auto& object = world.CreateUIObject(layer, Owner().GetScene());
        object.SetLayer(UiRenderingLayer);
        auto& rect = *object.GetRectTransform();
        rect.SetParent(&GetTransform(), true);
        // Anchors at opposite corners with a zero size delta make the rectangle match its
        // parent's. These values are set after parenting because they are relative to the parent.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetLocalScale({1, 1, 1});
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        auto& canvas = object.AddComponent<engine::Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingLayer = sorting.IdOf(layer);
        OrderSettings.push_back({layer, engine::Ref<engine::Transform>(rect)});
        object.AddComponent<engine::GraphicRaycaster>();
    }
}

engine::Transform* CanvasLayerCollection::GetRoot(const std::string& layer) const {
    for (const auto& settings : OrderSettings) {
        if (settings.Layer == layer)
            return settings.Root.Get();
    }
    return nullptr;
}

} // namespace framework
