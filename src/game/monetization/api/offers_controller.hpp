// The offers' windows as the bank uses them. The store features own the real controller; until they
// land, `StandInOffersController` never opens a window.
#pragma once

namespace game {

struct BankItemModel;

class IOffersController {
public:
    virtual ~IOffersController() = default;
    /// For a `Popup` offer: opens the item's offer window (without waiting for it) and answers true,
    /// or answers false when it cannot open now (another screen on top, a tutorial step running, no
    /// window configured). `isLastChance` marks the showing after the item's time ran out.
    virtual bool TryShowOffer(const BankItemModel& model, bool isLastChance) = 0;
};

/// Opens nothing; every answer is false.
class StandInOffersController final : public IOffersController {
public:
    bool TryShowOffer(const BankItemModel&, bool) override { return false; }
};

} // namespace game
