// The offers' windows as the bank uses them; the offers feature binds the controller with each loaded
// location.
#pragma once

namespace game {

struct BankItemModel;

class IOffersController {
public:
    virtual ~IOffersController() = default;
    /// For a `Popup` offer: opens the item's offer window (without waiting for it) and answers true,
    /// or answers false when it cannot open now (another screen on top, a tutorial step running, no
    /// window configured); a refused window is not queued. For another action nothing opens, and the
    /// answer is whether the item is a limited-time offer. `isLastChance` marks the showing after the
    /// item's time ran out.
    virtual bool TryShowOffer(const BankItemModel& model, bool isLastChance) = 0;
};

} // namespace game
