// The offers a bank item can carry: a badge-like offer shown with the item, and the window that opens
// for it. Configuration rows hold them in the {"t", "v"} envelope; the store features define the
// concrete classes.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

class IOfferModel {
public:
    virtual ~IOfferModel() = default;
};

class IOfferWindowModel {
public:
    virtual ~IOfferWindowModel() = default;
};

/// Registers both bases with the envelope converter ("Game.Monetization.IOfferModel",
/// "Game.Monetization.IOfferWindowModel"). The
/// economy's registration calls it, since bank rows hold both; register the concrete classes only.
void RegisterOfferContracts(runtime::ModuleBuilder& module);

} // namespace game
