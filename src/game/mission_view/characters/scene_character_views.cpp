/*
 * Answers the character systems' requests by finding the scene view behind an entity or a socket
 * and passing the call on to it. Station effects are reached through the `VStationVFX` component,
 * hands through a cast of the socket's value. A missing view or a socket of another kind is passed
 * over quietly.
 */
#include "game/mission_view/characters/scene_character_views.hpp"

#include "ecs/group.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/items/item_views.hpp"
#include "game/mission_view/stations/station_views.hpp"
#include "game/shell/api/visual_context.hpp"

namespace game {

namespace {

// Null when the socket holds no view or a view of another type; the callers below use that as the
// test for a player's socket.
ItemSocketEcsPlayerComponent* Hands(const VItemSocket& socket) {
    return dynamic_cast<ItemSocketEcsPlayerComponent*>(socket.GetValue());
}

} // namespace

bool SceneCharacterViews::PlayStationVfx(const std::vector<ecs::Entity*>& visuals, bool play,
                                         float timeLeft) {
    for (ecs::Entity* visual : visuals) {
        const auto* vfx = visual->Get<VStationVFX>();
        if (!vfx)
            continue;
        // The first visual with the component ends the search, so the result is true even if its
        // view is null and nothing was played.
        if (auto* view = vfx->GetValue())
            view->PlayVFX(play, timeLeft);
        return true;
    }
    return false;
}

void SceneCharacterViews::TearDownStationVfx() {
    // Walks an array taken from the group, so the loop does not depend on the group staying
    // unchanged during teardown.
    for (ecs::Entity* visual : _visual.AllOf<VStationVFX>().ToArray())
        if (auto* view = visual->Get<VStationVFX>()->GetValue())
            view->TearDown();
}

bool SceneCharacterViews::IsPlayerSocket(const VItemSocket& socket) const {
    return Hands(socket) != nullptr;
}

void SceneCharacterViews::ArrangeHands(const VItemSocket& socket, int sortingOrder, bool showHeld) {
    auto* hands = Hands(socket);
    if (!hands)
        return;
    for (ItemSocket* hand : {&hands->LeftSocket(), &hands->RightSocket()}) {
        hand->ChangeSortingOrder(sortingOrder);
        hand->SetChildState(showHeld);
    }
}

PlayerHands SceneCharacterViews::ReadHands(const VItemSocket& socket) const {
    PlayerHands out;
    auto* hands = Hands(socket);
    // For a socket that is not the player's, the caller gets a default-built `PlayerHands`.
    if (!hands)
        return out;
    ItemSocket& left = hands->LeftSocket();
    ItemSocket& right = hands->RightSocket();
    out.LeftHold = left.HoldType;
    out.RightHold = right.HoldType;
    out.LeftHolds = !left.IsVacant();
    out.RightHolds = !right.IsVacant();
    return out;
}

} // namespace game
