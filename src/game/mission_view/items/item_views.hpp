// The views of the mission's items: the picture of an item (pooled, one use per logic item), where it
// sits, and the sockets of stations and of the florist's hands that hold item pictures.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "engine/scene/object.hpp"
#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/view_enums.hpp"
#include "game/mission_view/api/view_ref.hpp"

#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
struct Sprite;
} // namespace engine

namespace game {

class ItemSocketEcsComponent;

/// One content category's picture on an item view.
struct ItemContentBinding {
    app::DbEntityId Id;
    engine::Ref<engine::SpriteRenderer> Sprite;
};

/// An item's picture (`VDynamicItem`), spawned from the pool for one logic item at a time. Composite
/// items show one picture per content category.
class DynamicItemEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission>, public PooledEcsView {
public:
    std::vector<ItemContentBinding> Bindings;

    void AddToEntity(ecs::Entity& entity) override;

    /// Every binding of that category shows the sprite, or hides it while locked.
    void SetView(const app::DbEntityId& id, std::shared_ptr<const engine::Sprite> sprite, bool unlocked);

protected:
    /// Forgets the socket of the item view beside it.
    void OnViewDespawned() override;
};

/// Where an item view sits (`VItemParent`) and how it is held.
class ItemParentEcsComponent final : public EcsViewBehaviour<ScopeBindType::Mission> {
public:
    float ScaleInSocket = 1;
    HoldHandType HoldType = HoldHandType::None;

    void AddToEntity(ecs::Entity& entity) override;

    /// The socket view holding it, or null.
    ItemSocketEcsComponent* SocketView() const { return _socketView.Get(); }
    void SetParent(ItemSocketEcsComponent* socketView);
    /// No socket view; the node moves to the scene root, keeping its place in the world.
    void ClearParent();

private:
    ViewRef<ItemSocketEcsComponent> _socketView;
};

/// One place for an item picture. Pictures under it draw above the socket's own sorting order, one
/// step more per level.
struct ItemSocket {
    /// Taken from the last item put here; kept when it leaves.
    HoldHandType HoldType = HoldHandType::None;
    engine::Ref<engine::Transform> Node;
    int SortingOrder = 0;

    /// The node is shown in the hierarchy.
    bool IsEnabled() const;
    /// The node holds nothing.
    bool IsVacant() const;
    /// Puts the item's node under the socket at its origin and orders its sprites.
    void AddItem(ItemParentEcsComponent& item);
    void ChangeSortingOrder(int order);
    /// Shows or hides what the socket holds (nothing when vacant).
    void SetChildState(bool isVisible) const;
};

/// The item places of a station (`VItemSocket`).
class ItemSocketEcsComponent : public EcsViewBehaviour<ScopeBindType::Mission> {
public:
    std::vector<ItemSocket> Sockets;
    /// Items keep scale 1 here instead of their own socket scale.
    bool IgnoreItemScale = false;

    void AddToEntity(ecs::Entity& entity) override;

    /// Into the first socket, in list order, that is enabled and vacant, and shown; false (nothing
    /// done) when there is none.
    bool AddItem(ItemParentEcsComponent& item);
};

/// The florist's two hands: the sockets at the left and the right index.
class ItemSocketEcsPlayerComponent final : public ItemSocketEcsComponent {
public:
    int LeftSocketIndex = 0;
    int RightSocketIndex = 1;

    /// `IndexOutOfRangeException` "Left socket not assigned" for an index outside the list.
    ItemSocket& LeftSocket();
    /// `IndexOutOfRangeException` "Right socket not assigned" for an index outside the list.
    ItemSocket& RightSocket();
};

} // namespace game
