/*
 * Keeps item pictures in sockets and makes scene views reachable from the visual entity. Placing
 * starts at the socket view, which picks the first usable socket; that socket parents the item's
 * node and orders its sprites, and the view then sets the scale and shows the item. The item's own
 * record of its socket view is separate state, changed by `SetParent` and `ClearParent`, so
 * whoever places or removes an item keeps the two in step. A socket stores no item: it is vacant
 * when its node has no children.
 */
#include "game/mission_view/items/item_views.hpp"

#include "ecs/entity.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "runtime/errors.hpp"

namespace game {

namespace {

/// Sprites below `node` draw at `order` + their depth under it; the node's own sprite is left alone.
void OrderSubtree(const engine::Transform& node, int order) {
    for (engine::Transform* child : node.Children()) {
        // Only the sprite is optional: a child without one still counts as a level. With `order`
        // 10, a bare child and its own child with a sprite, that sprite gets 12.
        if (auto* sprite = child->Owner().GetComponent<engine::SpriteRenderer>())
            sprite->sortingOrder = order + 1;
        OrderSubtree(*child, order + 1);
    }
}

ItemSocket& SocketAt(std::vector<ItemSocket>& sockets, int index, const char* message) {
    // The sign is tested first, since a negative index cast to an unsigned size would become a
    // huge one.
    if (index < 0 || index >= static_cast<int>(sockets.size()))
        throw runtime::IndexOutOfRangeException(message);
    return sockets[static_cast<std::size_t>(index)];
}

} // namespace

void DynamicItemEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VDynamicItem>(this);
}

void DynamicItemEcsComponent::SetView(const app::DbEntityId& id, std::shared_ptr<const engine::Sprite> sprite,
                                      bool unlocked) {
    for (auto& binding : Bindings) {
        // No early exit after a match, since several bindings may carry the same id. The sprite is
        // copied, not moved, so that later matches get it too.
        auto* renderer = binding.Id == id ? binding.Sprite.Get() : nullptr;
        if (!renderer)
            continue;
        renderer->sprite = sprite;
        renderer->SetEnabled(unlocked);
    }
}

void DynamicItemEcsComponent::OnViewDespawned() {
    if (auto* parent = Owner().GetComponent<ItemParentEcsComponent>())
        parent->SetParent(nullptr);
}

void ItemParentEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VItemParent>(this);
}

// Records the holder only; the node is not moved here. `ItemSocket::AddItem` does the moving.
void ItemParentEcsComponent::SetParent(ItemSocketEcsComponent* socketView) {
    _socketView = ViewRef<ItemSocketEcsComponent>(socketView);
}

void ItemParentEcsComponent::ClearParent() {
    _socketView = nullptr;
    GetTransform().SetParent(nullptr, true);
}

bool ItemSocket::IsEnabled() const {
    const auto* node = Node.Get();
    return node && node->Owner().ActiveInHierarchy();
}

// A socket without a node is not vacant either, so it takes no items.
bool ItemSocket::IsVacant() const {
    const auto* node = Node.Get();
    return node && node->ChildCount() == 0;
}

// `Node` must be set. The socket view makes sure of that by asking `IsEnabled` first.
void ItemSocket::AddItem(ItemParentEcsComponent& item) {
    HoldType = item.HoldType;
    engine::Transform& node = *Node;
    item.GetTransform().SetParent(&node, true);
    item.GetTransform().SetLocalPosition(engine::Vector3());
    // Runs after parenting so that the new item is part of the subtree. With `SortingOrder` 5 the
    // item's root sprite gets 6 and sprites on its direct children 7.
    OrderSubtree(node, SortingOrder);
}

void ItemSocket::ChangeSortingOrder(int order) {
    // Kept even without a node, as the next `AddItem` orders by it.
    SortingOrder = order;
    if (const auto* node = Node.Get())
        OrderSubtree(*node, order);
}

void ItemSocket::SetChildState(bool isVisible) const {
    // Both tests are needed: `IsVacant` is false for a missing node. Past them, child 0 exists.
    if (IsVacant() || !Node)
        return;
    Node->GetChild(0).Owner().SetActive(isVisible);
}

void ItemSocketEcsComponent::AddToEntity(ecs::Entity& entity) {
    entity.Set<VItemSocket>(this);
}

// Does not call `item.SetParent`, so the caller has to record this view in the item after a true
// result.
bool ItemSocketEcsComponent::AddItem(ItemParentEcsComponent& item) {
    for (ItemSocket& socket : Sockets) {
        if (!socket.IsEnabled() || !socket.IsVacant())
            continue;
        socket.AddItem(item);
        // After parenting, which keeps the world scale.
        const float scale = IgnoreItemScale ? 1.f : item.ScaleInSocket;
        item.GetTransform().SetLocalScale(engine::Vector3(scale, scale, scale));
        item.Owner().SetActive(true);
        return true;
    }
    return false;
}

ItemSocket& ItemSocketEcsPlayerComponent::LeftSocket() {
    return SocketAt(Sockets, LeftSocketIndex, "Left socket not assigned");
}

// The default index 1 needs at least two sockets in the list; with one socket this throws.
ItemSocket& ItemSocketEcsPlayerComponent::RightSocket() {
    return SocketAt(Sockets, RightSocketIndex, "Right socket not assigned");
}

} // namespace game
