// The character systems also drive two kinds of view that the station and item views own: the
// production effect of a station and the florist's two hand sockets. They reach them only through
// this port, so that those views keep their own classes; the mission binds one implementation.
#pragma once

#include "game/mission_view/api/view_enums.hpp"

#include <vector>

namespace ecs {
class Entity;
}

namespace game {

struct VItemSocket;

/// What the florist's hands hold, read from their sockets.
struct PlayerHands {
    HoldHandType LeftHold = HoldHandType::None;
    HoldHandType RightHold = HoldHandType::None;
    bool LeftHolds = false;
    bool RightHolds = false;
};

class ICharacterSceneViews {
public:
    virtual ~ICharacterSceneViews() = default;

    /// Plays (for `timeLeft` seconds) or stops the effect of the first visual that has a station
    /// effect view (`VStationVFX`); false when none has one.
    virtual bool PlayStationVfx(const std::vector<ecs::Entity*>& visuals, bool play, float timeLeft) = 0;
    /// Tears down every station effect view of the visual context.
    virtual void TearDownStationVfx() = 0;

    /// Whether the socket view is the florist's pair of hand sockets.
    virtual bool IsPlayerSocket(const VItemSocket& socket) const = 0;
    /// Both hand sockets sort their items above `sortingOrder`; held items show only when `showHeld`.
    virtual void ArrangeHands(const VItemSocket& socket, int sortingOrder, bool showHeld) = 0;
    virtual PlayerHands ReadHands(const VItemSocket& socket) const = 0;
};

} // namespace game
